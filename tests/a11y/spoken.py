# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says while a player plays the quiz from the keyboard alone, read from Orca's log.

A whole quiz from the button, pressing Enter: the first answer is left empty, so wrong; the second is typed,
right, and stays for the rest, right where another river shares its mouth. What Orca says between one key and
the next must hold once each sentence that the press changed: the question (with the question kind for the
first), or the judgement with the count and the rate; and the button's new caption. The fifteenth judgement
comes before the end-of-quiz box. At launch the window is read with the question kind and how the quiz begins.
In mid-quiz the keys that would choose "Froën › Quell (Uertschaft)" stop on the greyed menu and change
nothing; Tab into the answer box and out reads its text once; "Where am I" on the button says where the quiz
stands. After the quiz, "Neie Quiz" and every item of "Froën" and "Äntwerten", chosen with the keys from each
state, are heard once each, and Orca prunes no event as a flood. What Orca said from the start to the button
that the end-of-quiz box leaves is written to TRANSCRIPT.
    spoken.py ORCA_LOG FLESS_TXT TRANSCRIPT
"""
import os
import re
import sys

# The tests write nothing into the source tree, so no compiled copy of the module beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility import (  # noqa: E402
    TITLE, check, descendants, failures, find_application, focused, keys, main_window, text_of, wait_for)

orca_log, fless, transcript = sys.argv[1:4]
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


def moving_key(name, what, said):
    """Presses a key that Orca does not echo, and waits until it says what the key moved to; that index."""
    start = len(utterances())
    keys("key", name)
    return hear(f"{what} after the key {name}", said, start)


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
# At launch, with the window: what the quiz asks and how it begins.
launch = hear("the answer box at start", lambda line: line.startswith("Mündung editable combo box"))
check(utterances()[:launch].count(f"{TITLE}: {KIND}, Start fänkt de Quiz un.") == 1,
      f"the question kind and how the quiz begins are not heard once at launch:\n{heard(0, launch)}")
hear("the button when Tab reaches it", lambda line: line.startswith("Start push button"), key("Tab"))


def answer_box_read_once(question):
    """Tab into the answer box, which holds the answer typed before, and out again: its text is read once on
    the way in, and nothing is said of its selection either way. Returns the index of what the first Tab made
    Orca say."""
    start = key("Tab")
    hear("the answer box when Tab reaches it", lambda line: "editable combo box" in line, start)
    end = key("Tab")
    hear("the button when Tab returns to it", lambda line: line.startswith("Äntwert push button"), end)
    wait_for(lambda: any(line.startswith("Floss ") for line in utterances()[end:]), 2)
    said = utterances()[start:]
    check([line.rstrip(".") for line in said].count(typed) == 1 and not any("selected" in line for line in said),
          f"in and out of the answer box holding {typed!r} at question {question}, Orca said:\n{heard(start)}")
    return start


def where_am_i(question):
    """Orca's "Where am I" on the button: the question asked, its number, the count and the rate. Returns the
    index of what it said."""
    shown = [f"Floss {text_of(river)}", f"Fro {question}", f"Richteg {text_of(count)}", f"Erfolleg {text_of(rate)}"]
    return moving_key("KP_Enter", f"where the quiz stands ({', '.join(shown)})",
                      lambda line: line.startswith("Äntwert push button") and all(part in line for part in shown))


def greyed_keys_change_nothing(question):
    """The keys of "Froën › Quell (Uertschaft)" while the menu is greyed: the bar stops on it, says so, and
    opens nothing; the program runs on with the quiz as it was. Escape goes back to the button."""
    asked, caption = text_of(river), button.get_name()
    start = moving_key("F10", "the menu Quiz", lambda line: line.startswith("Quiz"))
    moving_key("Right", "the greyed menu Froën", lambda line: line.startswith("Froën"))
    keys("key", "Down", "key", "Down")
    end = key("Return")
    said = utterances()[start:end]
    check(any(line.startswith("Froën") and "grayed" in line for line in said),
          f"the greyed Froën is not heard as such; Orca said:\n{heard(start, end)}")
    check(not any(line.startswith(("Quell", "Zoumaachen", "Neie Quiz")) for line in said),
          f"the keys reached an item past the greyed Froën; Orca said:\n{heard(start, end)}")
    check(wait_for(lambda: find_application() is not None, 1) and button.get_name() == caption
          and text_of(river) == asked and text_of(question_field) == str(question),
          f"the keys in mid-quiz changed the quiz: the button reads {button.get_name()!r}, "
          f"question {text_of(question_field)!r}, river {text_of(river)!r}")
    hear("the button after Escape", lambda line: line.startswith(f"{caption} push button"), key("Escape"))
    check(focused(button), "Escape after the greyed menu did not give the focus back to the button")
    return start


question_field = window.field("Fro")

start = key("Return")
for question in range(1, 16):
    hear(f"question {question}", lambda line: line.startswith("notification "), start)
    asked = text_of(river)
    once, never = [asked, f"Fro {question}", "Äntwert"], [KIND]
    if question == 1:
        once, never = once + [KIND], []
    extra = {3: greyed_keys_change_nothing, 4: answer_box_read_once, 5: where_am_i}.get(question)
    if extra:
        check_said(f"question {question}", start, extra(question), once, never)
        start = key("Return")
    elif question == 2:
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

    judged = hear(f"the judgement of answer {question}", lambda line: line.startswith("notification "), start)
    if question == 15:
        box = hear("the end-of-quiz box", lambda line: "De Quiz ass elo fäerdech" in line, start)
        check(judged < box, f"the last judgement is heard after the end-of-quiz box:\n{heard(start)}")
        closed = key("Return")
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
        check_said(f"answer {question}", start, closed, once + ["De Quiz ass elo fäerdech"])
        # The caption the box leaves comes with the button, which has the focus again, and where the quiz
        # ended.
        end = hear("the button once the box is closed", lambda line: line.startswith("Fäerdech push button"), closed)
        check(focused(button), "the button does not have the focus at the end")
        end = hear("where the quiz ended", lambda line: line.startswith("Floss "), end)

check(button.get_name() == "Fäerdech", f"the button reads {button.get_name()!r} at the end")
with open(transcript, "w", encoding="utf-8") as out:
    out.write("".join(f"{line.rstrip()}\n" for line in utterances()[:end + 1]))

MENUS = {"Quiz": ["Neie Quiz", "Zoumaachen"],
         "Froën": ["Quell (Land)", "Quell (Uertschaft)", "Mündung (Land)", "Mündung (Uertschaft)",
                   "Mündung (Floss)"],
         "Äntwerten": ["Auswielen", "Aginn"]}


def choose(menu, item, news):
    """Chooses an item with the keys, as a player does, and checks that Orca says `news` once, and nothing
    that the window does not show."""
    start = moving_key("F10", "the menu Quiz", lambda line: line.startswith("Quiz"))
    for name in list(MENUS)[1:list(MENUS).index(menu) + 1]:
        moving_key("Right", f"the menu {name}", lambda line, name=name: line.startswith(name))
    for name in MENUS[menu][:MENUS[menu].index(item) + 1]:
        moving_key("Down", f"the item {name}", lambda line, name=name: line.startswith(name))
    end = key("Return")
    hear(f"the news of {item}", lambda line: line.startswith("notification "), end)
    # The focus goes back where it was; what comes with it is part of what the choice made Orca say.
    wait_for(lambda: any(line.startswith(f"{button.get_name()} push button") for line in utterances()[end:]), 2)
    said = utterances()[end:]
    notifications = [line for line in said if line.startswith("notification ")]
    check([line.rstrip(".") for line in notifications] == [f"notification {news}"],
          f"after {menu} › {item}: {notifications}, not the one notification {news!r}; Orca said:\n{heard(start)}")
    # A list of countries begins with one that the empty answer box must not be read as.
    check(not any(line.startswith("Lëtzebuerg") for line in said),
          f"after {menu} › {item} Orca read an answer the box does not show:\n{heard(start)}")


choose("Quiz", "Neie Quiz", f"{TITLE}: {KIND}, Start")
check(button.get_name() == "Start", f"after Neie Quiz the button reads {button.get_name()!r}")
# Each kind from the list mode, the ticked one again, each mode, a kind in typing mode, each mode ticked again.
choices = [("Froën", kind, kind) for kind in MENUS["Froën"]] + [
    ("Froën", "Mündung (Floss)", "Mündung (Floss)"), ("Äntwerten", "Aginn", "Mündung (Floss)"),
    ("Froën", "Quell (Uertschaft)", "Quell (Uertschaft)"), ("Äntwerten", "Aginn", "Quell (Uertschaft)"),
    ("Äntwerten", "Auswielen", "Quell (Uertschaft)"), ("Äntwerten", "Auswielen", "Quell (Uertschaft)")]
for menu, item, kind in choices:
    mode = f", {item}" if menu == "Äntwerten" else ""
    choose(menu, item, f"{TITLE}: {kind}{mode}")
with open(orca_log, encoding="utf-8", errors="replace") as log:
    check("Pruning event queue due to flood" not in log.read(), "Orca pruned its events as a flood")
sys.exit(1 if failures else 0)
