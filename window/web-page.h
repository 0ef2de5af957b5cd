// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tavrino {

// What the quiz tells the page it runs in (resources/web/tavrino.html); built for the web only. A page
// without these hooks (Qt's own, say) is told nothing.

// Shows the window as the page: the canvas takes the window's size, the window fills it without a frame of
// its own, the page takes its caption as its title, and the page's list for screen readers names its
// controls.
void ShowOnPage(QWidget* window);

// Writes news into the page's live region, which screen readers speak: the canvas has no accessibility.
void AnnounceOnPage(const QString& news);

// Puts a box that has just opened above every window, with the keys. Qt's web platform raises a window when
// it is shown and when it is pressed, and would leave a box opened by a press, or before the window shows,
// under the window, where the box cannot be seen or answered. Once the box has gone, the window has the keys
// again.
void BringToFront(QWidget* box);

// Replaces the canvas with the page's word that the quiz is closed, once the last window has closed.
void ShowClosedOnPage();

} // namespace tavrino
