#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a Debian copyright file against the machine-readable format (lintian does not, for a binary
package): it parses strictly, its first Files paragraph covers every file, and every licence it names has its
text, in place or in a License paragraph of its own.

usage: check-copyright.py COPYRIGHT
"""
import re
import sys

from debian.copyright import Copyright, NotMachineReadableError


def main(path):
    try:
        with open(path, encoding="utf-8") as file:
            copyright = Copyright(file, strict=True)
    except (OSError, ValueError, NotMachineReadableError) as error:
        return [f"{path} is not a machine-readable copyright file: {error}"]
    problems = []
    files = list(copyright.all_files_paragraphs())
    if not files or files[0].files != ("*",):
        problems.append(f"{path}: the first Files paragraph is not 'Files: *'")
    texts = {p.license.synopsis for p in copyright.all_license_paragraphs() if p.license.text}
    for paragraph in files:
        if paragraph.license.text:
            continue
        for name in re.split(r"\s+(?:or|and)\s+|,\s*", paragraph.license.synopsis):
            if name not in texts:
                problems.append(f"{path}: no text for licence {name} of {' '.join(paragraph.files)}")
    return problems


if __name__ == "__main__":
    problems = main(sys.argv[1])
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    sys.exit(1 if problems else 0)
