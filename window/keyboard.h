// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractButton;
class QMainWindow;
class QWidget;

namespace tavrino {

// Keys that Qt's widgets leave out or treat otherwise than the platform the quiz was designed on.

// Alt with a key types nothing into the widget, as there it is meant for the menus. AltGr still types: X11
// reports it without Alt, Windows as Ctrl+Alt.
void DropAltLetters(QWidget* widget);

// Enter and Return on the focused button press it, as Space does: once for each stroke, however long held.
void PressOnEnter(QAbstractButton* button);

// F10 selects the window's menu bar, as Alt pressed and released alone does.
void SelectMenuBarOnF10(QMainWindow* window);

} // namespace tavrino
