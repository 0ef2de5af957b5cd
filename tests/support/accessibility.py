# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The running quiz as a client of the AT-SPI accessibility bus sees it: finding it, walking its nodes, waiting."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401

TITLE = "D'Flëss zu Lëtzebuerg"
# What check() found wrong; a script ends with status 1 when it is not empty.
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def wait_for(predicate, seconds=5.0):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.05)
    return predicate()


def find_application():
    found = []

    def search():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_name() == "tavrino" and application.get_child_count() > 0:
                found.append(application)
                return True
        return False

    if not wait_for(search, 15):
        sys.exit("the quiz did not appear on the accessibility bus")
    return found[0]


def descendants(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from descendants(child)


def has_state(node, state):
    return node.get_state_set().contains(state)


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)
