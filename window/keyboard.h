// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractButton;
class QMainWindow;
class QMenuBar;
class QObject;
class QWidget;

namespace tavrino {

// Keys that Qt's widgets leave out or treat otherwise than the platform the quiz was designed on.

// Alt with a key types nothing into the widget, as there it is meant for the menus. AltGr still types: X11
// reports it without Alt, Windows as Ctrl+Alt.
void DropAltLetters(QWidget* widget);

// Enter and Return on the focused button press it, as Space does; each of the three presses it once a stroke,
// however long it is held.
void PressOnEnter(QAbstractButton* button);

// The same for the buttons of every modal box while `owner` lives: a key held since before the box opened
// presses none of them; a new stroke does.
void PressModalBoxesOncePerStroke(QObject* owner);

// A greyed entry of `bar` that the arrow keys select is told to a screen reader, as an enabled one is.
void TellGreyedMenuBarEntries(QMenuBar* bar);

// F10 selects the window's menu bar, as Alt pressed and released alone does.
void SelectMenuBarOnF10(QMainWindow* window);

} // namespace tavrino
