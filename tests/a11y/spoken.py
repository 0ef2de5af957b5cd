# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says while a player plays a whole quiz from the button, pressing Enter, read from Orca's log.

The first answer is left empty, so wrong; the second is typed, right, and stays for the rest, right where
another river shares its mouth. What Orca says between one key and the next must hold once each sentence
that the press changed: the question (with the question kind for the first), or the judgement with the
count and the rate; and the button's new caption. Choosing a question kind afterwards makes it say the new
title.
    spoken.py ORCA_LOG FLESS_TXT
"""
import os
import re
import sys

# The tests write nothing into the source tree, so no compiled copy of the module beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility import (  # noqa: E402
    check, descendants, failures, focused, keys, main_window, press, text_of, wait_for)

orca_log, fless = sys.argv[1:3]
KIND = "Mündung (Floss)"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'( ?\{[^{}]*\})?$")


def utterances():
    try:
        with open(orca_log, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for match in map(SPEECH.search, log.read().splitlines()) if match]
    except FileNotFoundError:
        return []


def heard(start=0, end=None):
    return "\n".join(f"    {line!r}" for line in utterances()[start:end])


def hear(what, predicate, start=0, seconds=10):
    """Waits until Orca has said, from utterance `start` on, one that `predicate` accepts; its index."""
    found = []

    def said():
        found[:] = [index for index, line in enumerate(utterances()[start:], start) if predicate(line)]
        return bool(found)

    if not wait_for(said, seconds):
        sys.exit(f"Orca did not say {what} within {seconds} s; it said:\n{heard(start)}")
    return found[0]


def key(name):
    """Presses a key and returns the index of Orca's echo of it, which ends what the key before caused."""
    start = len(utterances())
    keys("key", name)
    return hear(f"the key {name}", lambda line: line.strip() == name.lower(), start)


def check_said(what, start, end, once, never=()):
    said = utterances()[start:end]
    notifications = [line for line in said if line.startswith("notification ")]
    problems = [f"{len(notifications)} notifications"] if len(notifications) != 1 else []
    text = "\n".join(said)
    problems += [f"{sentence!r} said {text.count(sentence)} times" for sentence in once if text.count(sentence) != 1]
    problems += [f"{sentence!r} said" for sentence in never if sentence in text]
    check(not problems, f"after {what}: {'; '.join(problems)}; Orca said:\n{heard(start, end)}")


lines = open(fless, encoding="utf-8").read().splitlines()
# A record is six lines: the river, its source (place, country) and its mouth (place, country, river).
mouths = {lines[index]: lines[index + 5] for index in range(0, len(lines) - 5, 6)}

window = main_window()
button = window.one("push button", "Start")
answer = window.one("combo box", "Mündung")
river, judgement = window.field("Floss"), window.one("text", "Bewäertung")
count, rate = window.field("Richteg"), window.field("Erfolleg")
if not wait_for(lambda: focused(answer.get_child_at_index(0)) or focused(answer)):
    sys.exit("the answer box does not have the focus at start")
hear("the button when Tab reaches it", lambda line: line.startswith("Start push button"), key("Tab"))

start = key("Return")
for question in range(1, 16):
    hear(f"question {question}", lambda line: line.startswith("notification "), start)
    asked = text_of(river)
    once, never = [asked, f"Fro {question}", "Äntwert"], [KIND]
    if question == 1:
        once, never = once + [KIND], []
    if question == 2:
        # Typed into the answer box, and back to the button.
        check_said(f"question {question}", start, key("Tab"), once, never)
        typed = mouths[asked]
        keys("type", typed)
        # The button reads the box when it is pressed, so the box must show the whole answer first.
        box = [node for node in descendants(answer) if node.get_role_name() == "text"]
        if not wait_for(lambda: len(box) == 1 and text_of(box[0]) == typed):
            sys.exit(f"the answer box shows {[text_of(node) for node in box]}, not {typed!r}, after it was typed")
        hear("the button when Tab returns to it", lambda line: line.startswith("Äntwert push button"), key("Tab"))
        start = key("Return")
    else:
        end = key("Return")
        check_said(f"question {question}", start, end, once, never)
        start = end

    if question == 15:
        hear("the end-of-quiz box", lambda line: "De Quiz ass elo fäerdech" in line, start)
        key("Return")
    hear(f"the judgement of answer {question}", lambda line: line.startswith("notification "), start)
    verdict = "Richteg!" if question >= 2 and mouths[asked] == typed else f"Falsch! Richteg = {mouths[asked]}"
    check(text_of(judgement) == verdict, f"edEval shows {text_of(judgement)!r}, not {verdict!r}")
    once = [verdict, f"Erfolleg {text_of(rate)}"]
    # The count of right answers is empty until the first one.
    if question >= 2:
        once.append(f"Richteg {text_of(count)}")
    if question < 15:
        end = key("Return")
        check_said(f"answer {question}", start, end, once + ["Nächst Fro"])
        start = end
    else:
        # The caption the box leaves comes with the button, which has the focus again.
        hear("the button once the box is closed", lambda line: line.startswith("Fäerdech push button"), start)
        check(focused(button), "the button does not have the focus at the end")
        check_said(f"answer {question}", start, key("Tab"), once + ["De Quiz ass elo fäerdech", "Fäerdech"])

check(button.get_name() == "Fäerdech", f"the button reads {button.get_name()!r} at the end")

# Choosing a question kind is news as well: Orca says the new title.
items = {node.get_name(): node for node in descendants(window.frame) if node.get_role_name().endswith("menu item")}
check(press(items["Neie Quiz"]), "Neie Quiz cannot be pressed")
check(wait_for(lambda: button.get_name() == "Start"), "Neie Quiz did not reset the button")
start = len(utterances())
check(press(items["Quell (Land)"]), "Quell (Land) cannot be pressed")
hear("the title of the chosen kind", lambda line: line == "notification D'Flëss zu Lëtzebuerg: Quell (Land)", start)
sys.exit(1 if failures else 0)
