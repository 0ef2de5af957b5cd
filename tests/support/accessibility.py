# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The running quiz as a client of the AT-SPI accessibility bus sees it: finding it, walking its nodes, reading
and driving it, waiting."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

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


def unless_gone(read, gone=None):
    """What `read` returns, or `gone` if the object it reads has left the bus meanwhile ("No such object
    path"), as a box does while it closes."""
    try:
        return read()
    except GLib.Error:
        return gone


def descendants(node):
    """The node and every node below it; one that leaves the bus while it is walked is left out, with all below."""
    count = unless_gone(node.get_child_count)
    if count is None:
        return
    yield node
    for index in range(count):
        child = unless_gone(lambda: node.get_child_at_index(index))
        if child is not None:
            yield from descendants(child)


def has_state(node, state):
    return node.get_state_set().contains(state)


def enabled(node):
    return has_state(node, Atspi.StateType.ENABLED) and has_state(node, Atspi.StateType.SENSITIVE)


def focused(node):
    return has_state(node, Atspi.StateType.FOCUSED)


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def related(node, relation):
    return [rel.get_target(index) for rel in node.get_relation_set() if rel.get_relation_type() == relation
            for index in range(rel.get_n_targets())]


class Window:
    def __init__(self, frame):
        self.frame = frame

    def all(self, role):
        return [node for node in descendants(self.frame) if node.get_role_name() == role]

    def one(self, role, name):
        matches = [node for node in self.all(role) if node.get_name() == name]
        if len(matches) != 1:
            sys.exit(f"{len(matches)} nodes of role {role!r} named {name!r}, not one")
        return matches[0]

    def title(self):
        return [label.get_name() for label in self.all("label") if label.get_name().startswith(TITLE + ": ")]

    def field(self, label):
        """The field that the label named `label` labels, as the bus relates them."""
        matches = [node for node in self.all("text")
                   if [target.get_name() for target in related(node, Atspi.RelationType.LABELLED_BY)] == [label]]
        if len(matches) != 1:
            sys.exit(f"{len(matches)} fields labelled {label!r}, not one")
        return matches[0]


def main_window():
    frames = [child for child in descendants(find_application()) if child.get_role_name() == "frame"]
    check([frame.get_name() for frame in frames] == [TITLE], f"frames: {[f.get_name() for f in frames]}")
    return Window(frames[0])


def press(node):
    # Qt lists the press first among a button's or a menu item's actions.
    return Atspi.Action.get_n_actions(node) > 0 and Atspi.Action.do_action(node, 0)


def keys(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)
