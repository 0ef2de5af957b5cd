# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the screen reader Orca from its Python package, writing what it does into a log line by line.

Orca's own launcher renames its process to "orca" and refuses to start while another process of that name runs
for the user, so a test that used it would depend on being alone on the machine. Its log file is also written in
blocks, which a test that waits for a spoken sentence could not read in time.
    run-orca.py LOG PREFERENCES_DIR
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (reads the debug settings when imported)

orca.getSettingsManager().activate(sys.argv[2], {})
sys.exit(orca.main())
