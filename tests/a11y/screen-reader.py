# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the running quiz, read and driven through the AT-SPI accessibility bus."""
import os
import sys
import time

# The tests write nothing into the source tree, so no compiled copy of the module beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility import (  # noqa: E402
    TITLE, Atspi, check, descendants, enabled, failures, find_application, focused, has_state, keys, main_window,
    press, related, text_of, unless_gone, wait_for)

window = main_window()
check(window.title() == [TITLE + ": Mündung (Floss)"], f"title: {window.title()}")

menu_bars = window.all("menu bar")
check(len(menu_bars) == 1, f"{len(menu_bars)} menu bars")
bar = menu_bars[0]
menus = [bar.get_child_at_index(index) for index in range(bar.get_child_count())]
check([menu.get_name() for menu in menus] == ["Quiz", "Froën", "Äntwerten"], f"menus: {[m.get_name() for m in menus]}")


def items(menu):
    return [node for node in descendants(menu) if node is not menu and node.get_role_name().endswith("menu item")]


expected_items = [
    [("Neie Quiz", False), ("Zoumaachen", False)],
    [("Quell (Land)", False), ("Quell (Uertschaft)", False), ("Mündung (Land)", False),
     ("Mündung (Uertschaft)", False), ("Mündung (Floss)", True)],
    [("Auswielen", True), ("Aginn", False)],
]
for menu, expected in zip(menus, expected_items):
    shown = [(item.get_name(), has_state(item, Atspi.StateType.CHECKED)) for item in items(menu)]
    check(shown == expected, f"items of {menu.get_name()}: {shown}")
    check(all(enabled(item) for item in items(menu)), f"an item of {menu.get_name()} is not enabled at start")

# Every field tells what it holds: by the label beside it, related to it as its label, or by a name of its own.
# A labelled field has no name of its own, so an empty one is read as empty, not as its label.
fields = [(node.get_name(), [label.get_name() for label in related(node, Atspi.RelationType.LABELLED_BY)])
          for node in window.all("text") if has_state(node, Atspi.StateType.READ_ONLY)]
check(sorted(fields) == sorted([("", ["Floss"]), ("Bewäertung", []), ("", ["Fro"]), ("", ["Richteg"]),
                                ("", ["Erfolleg"])]), f"fields (name, labels): {fields}")
for label in ("Floss", "Fro", "Richteg", "Erfolleg"):
    targets = related(window.one("label", label), Atspi.RelationType.LABEL_FOR)
    check(targets == [window.field(label)], f"the label {label} labels {[t.get_role_name() for t in targets]}")
answer = window.one("combo box", "Mündung")
check(has_state(answer, Atspi.StateType.FOCUSABLE), "the answer box cannot take the focus")
window.one("image", "Lëtzebuerger Fändel")
button = window.one("push button", "Start")

# The button's own action asks the first question; the menus for kind and mode grey.
check(press(button), "the button has no action to press")
check(wait_for(lambda: button.get_name() == "Äntwert"), f"after pressing Start the button reads {button.get_name()!r}")
check(text_of(window.field("Fro")) == "1", "the question number is not 1 after Start")
river = text_of(window.field("Floss"))
check(river != "", "no river is asked")

# An empty answer is wrong, and the judgement can be read.
check(press(button), "the button cannot be pressed a second time")
judgement = window.one("text", "Bewäertung")
check(wait_for(lambda: text_of(judgement).startswith("Falsch! Richteg = ")), f"judgement: {text_of(judgement)!r}")
check(text_of(window.field("Erfolleg")) == "0 %", "the rate is not 0 %")
count = window.field("Richteg")
check((count.get_name(), text_of(count)) == ("", ""), f"the count before a right answer: {count.get_name()!r}, "
                                                       f"{text_of(count)!r}")

# The greyed menus' items report not enabled, and pressing one through the bus changes nothing.
for menu in menus[1:]:
    check(not enabled(menu), f"the greyed menu {menu.get_name()} reports enabled")
    for item in items(menu):
        check(not enabled(item), f"{item.get_name()} of the greyed menu {menu.get_name()} reports enabled")
for item in items(menus[1])[:1] + items(menus[2])[1:]:
    press(item)
time.sleep(0.3)
check(window.title() == [TITLE + ": Mündung (Floss)"], f"a greyed item changed the title: {window.title()}")
shown = [(item.get_name(), has_state(item, Atspi.StateType.CHECKED)) for item in items(menus[1]) + items(menus[2])]
check(shown == expected_items[1] + expected_items[2], f"a greyed item changed the ticks: {shown}")
check(answer.get_child_count() > 0 and any(n.get_role_name() == "list item" for n in descendants(answer)),
      "a greyed Aginn emptied the answer list")

# "Neie Quiz" through the bus brings the menus back, ticks as they were.
check(press(items(menus[0])[0]), "Neie Quiz cannot be pressed")
check(wait_for(lambda: button.get_name() == "Start"), "Neie Quiz did not reset the button")
check(all(enabled(item) for menu in menus for item in items(menu)), "after Neie Quiz an item is still not enabled")
press(items(menus[1])[0])
check(wait_for(lambda: window.title() == [TITLE + ": Quell (Land)"]), f"Quell (Land) did not change the title: {window.title()}")
check(has_state(items(menus[1])[0], Atspi.StateType.CHECKED), "Quell (Land) is not ticked after choosing it")
notifications = lambda: [node.get_name() for node in window.all("notification")]
check(wait_for(lambda: notifications() == [TITLE + ": Quell (Land)"]),
      f"choosing Quell (Land) did not announce the title: {notifications()}")

# The keyboard of a real X server (the Swiss French layout of Luxembourg, AltGr on level 3), read back as a
# screen reader reads it.
typed = [node for node in descendants(answer) if node.get_role_name() == "text"][0]
extents = Atspi.Component.get_extents(typed, Atspi.CoordType.SCREEN)
keys("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2), "click", "1")
check(wait_for(lambda: focused(typed)), "a click does not put the focus into the answer box")
keys("key", "alt+q", "alt+f", "S")
check(wait_for(lambda: text_of(typed) == "S"), f"Alt with a letter typed into the answer box: {text_of(typed)!r}")
keys("keydown", "ISO_Level3_Shift", "key", "2", "e", "keyup", "ISO_Level3_Shift")
check(wait_for(lambda: text_of(typed) == "S@€"), f"AltGr did not type @ and €: {text_of(typed)!r}")

quiz = menus[0]
for select in ("F10", "alt"):
    keys("key", select)
    check(wait_for(lambda: focused(quiz) or has_state(quiz, Atspi.StateType.SELECTED)),
          f"{select} does not select the menu bar")
    keys("key", "Escape")
    check(wait_for(lambda: focused(typed)), f"Escape after {select} does not return the focus to the answer box")

keys("key", "Tab")
check(wait_for(lambda: focused(button)), "Tab does not move the focus to the button")
keys("key", "Return")
check(wait_for(lambda: button.get_name() == "Äntwert"), f"Return on the button: it reads {button.get_name()!r}")

# The end-of-quiz box holds the window, its menus on the bus too: "Neie Quiz" pressed there while the box is
# open does nothing, and after OK the quiz is over, its fields kept, to begin anew with "Neie Quiz" then.
question = window.field("Fro")
for asked in range(1, 15):
    press(button)
    check(wait_for(lambda: button.get_name() == "Nächst Fro"), f"question {asked} was not judged")
    press(button)
    check(wait_for(lambda: text_of(question) == str(asked + 1)), f"question {asked + 1} was not asked")
press(button)


def end_box():
    """The open end-of-quiz box, which leaves the bus as it closes: one gone while it is read is not open."""
    return [node for node in descendants(find_application())
            if unless_gone(lambda: (node.get_role_name() in ("dialog", "alert") and node.get_name() == "Tavrino"),
                           False)]


check(wait_for(lambda: end_box()), "no end-of-quiz box opened after the fifteenth answer")
if end_box():
    press(items(menus[0])[0])
    time.sleep(0.3)
    ok = [node for node in descendants(end_box()[0]) if node.get_role_name() == "push button"]
    check(len(ok) == 1 and press(ok[0]), "the end-of-quiz box has no OK to press")
    check(wait_for(lambda: not end_box()), "OK did not close the end-of-quiz box")
check(wait_for(lambda: button.get_name() == "Fäerdech" and text_of(question) == "15"),
      f"after the box the button reads {button.get_name()!r}, the fields {text_of(question)!r}")
check(press(items(menus[0])[0]) and wait_for(lambda: button.get_name() == "Start"), "Neie Quiz after the quiz")
press(button)
check(wait_for(lambda: button.get_name() == "Äntwert" and text_of(question) == "1"), "the new quiz did not start")

sys.exit(1 if failures else 0)
