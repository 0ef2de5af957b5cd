# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The quiz on a Wayland compositor with no X server, read back two ways: through the accessibility bus (its
window's parts in the window's own pixels, its texts, its button and menus) and from the compositor's log of
every request the program made (its application id, window geometry, buffer scale and buffers).
    wayland-reader.py WESTON_LOG SCALE CLIENT_WIDTH CLIENT_HEIGHT"""
import os
import re
import sys

# The tests write nothing into the source tree, so no compiled copy of the module beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility import (  # noqa: E402
    TITLE, Atspi, check, descendants, failures, has_state, main_window, text_of, wait_for)

log_path, scale, client_width, client_height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
APP_ID = "lu.tavrino.Tavrino"


def requests():
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return [line for line in log if "[proto]" in line and " rq " in line]


def of_client(client, pattern, target=r"\S+"):
    """The argument lists of the client's requests named pattern (such as 'set_window_geometry') to objects
    matching target (such as 'xdg_surface@13')."""
    found = []
    for line in requests():
        match = re.search(r"client (\S+) rq (" + target + r")\." + pattern + r"\((.*)\)$", line.rstrip())
        if match and match.group(1) == client:
            found.append([part.strip() for part in match.group(3).split(",")])
    return found


def extents(node):
    box = Atspi.Component.get_extents(node, Atspi.CoordType.WINDOW)
    return box.x, box.y, box.width, box.height


window = main_window()
frame = window.frame
children = [frame.get_child_at_index(index) for index in range(frame.get_child_count())]
bars = [child for child in children if child.get_role_name() == "menu bar"]
areas = [child for child in children if child.get_role_name() == "filler"]
if len(bars) != 1 or len(areas) != 1:
    sys.exit(f"the window holds {len(bars)} menu bars and {len(areas)} client areas, not one of each")
bar, area = bars[0], areas[0]

# The window's own pixels, as Qt reports them: the client area below the menu bar.
_, _, width, height = extents(frame)
_, _, _, menubar = extents(bar)
check(extents(area) == (0, menubar, client_width, client_height),
      f"the client area is at {extents(area)}, not (0, {menubar}, {client_width}, {client_height})")
check(menubar > 10 and (width, height) == (client_width, menubar + client_height),
      f"the window is {width} x {height} with a menu bar {menubar} high")

# The compositor's view: the window names the program by its desktop entry, and its buffers are the window at
# the output's scale.
titled = [re.search(r"client (\S+) rq (xdg_toplevel@\d+)\.", line).groups() for line in requests()
          if f'.set_title("{TITLE}")' in line]
if len(titled) != 1:
    sys.exit(f"{len(titled)} windows are titled {TITLE!r}, not one")
client, toplevel = titled[0]
check(of_client(client, "set_app_id", toplevel) == [[f'"{APP_ID}"']],
      f"the window's application id: {of_client(client, 'set_app_id', toplevel)}, not {APP_ID}")
geometries = of_client(client, "set_window_geometry")
check(geometries and geometries[-1][2:] == [str(width), str(height)],
      f"the window geometry given to the compositor: {geometries[-1:] or 'none'}, not {width} x {height}")
check(["%d" % scale] in of_client(client, "set_buffer_scale") or scale == 1,
      f"no buffer scale {scale}: {of_client(client, 'set_buffer_scale')}")
buffers = [(int(arguments[2]), int(arguments[3])) for arguments in of_client(client, "create_buffer")]
check((width * scale, height * scale) in buffers,
      f"no buffer of {width * scale} x {height * scale} pixels for the window at scale {scale}: {buffers}")

# Each menu opens: its popup shows, and the compositor gets a surface of the popup's size for it. With no seat
# there is no input event whose serial an xdg_popup needs, so Qt makes it a toplevel child of the window.
menus = [bar.get_child_at_index(index) for index in range(bar.get_child_count())]
check([menu.get_name() for menu in menus] == ["Quiz", "Froën", "Äntwerten"], f"menus: {[m.get_name() for m in menus]}")
for menu in menus:
    popup = menu.get_child_at_index(0)
    surfaces = len(of_client(client, "get_xdg_surface"))
    check(Atspi.Action.do_action(menu, 0), f"the menu {menu.get_name()} has no action to open it")
    check(wait_for(lambda: has_state(popup, Atspi.StateType.SHOWING)), f"the menu {menu.get_name()} did not open")
    check(wait_for(lambda: len(of_client(client, "get_xdg_surface")) > surfaces),
          f"the compositor got no surface for the menu {menu.get_name()}")
    size = [str(part) for part in extents(popup)[2:]]
    check(wait_for(lambda: ["0", "0"] + size in of_client(client, "set_window_geometry")),
          f"no surface of the size of the menu {menu.get_name()} ({' x '.join(size)})")

# The button's press asks the first question.
buttons = [node for node in descendants(area) if node.get_role_name() == "push button"]
check([button.get_name() for button in buttons] == ["Start"], f"buttons: {[b.get_name() for b in buttons]}")
button = buttons[0]
check(Atspi.Action.do_action(button, 0), "the button has no action to press")
check(wait_for(lambda: button.get_name() == "Äntwert"), f"after Start the button reads {button.get_name()!r}")
check(text_of(window.field("Fro")) == "1", f"the question number is {text_of(window.field('Fro'))!r}, not 1")
check(text_of(window.field("Floss")) != "", "no river is asked")

print(f"window {width} x {height} (client area {client_width} x {client_height}), buffers {buffers}")
sys.exit(1 if failures else 0)
