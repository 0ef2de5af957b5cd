// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tavrino {

// What the quiz tells the page it runs in (resources/web/tavrino.html); built for the web only. A page
// without these hooks (Qt's own, say) is told nothing.

// Shows the window as the page: the canvas takes the window's size, the window fills it without a frame of
// its own, and the page takes its caption as its title.
void ShowOnPage(QWidget* window);

// Writes news into the page's live region, which screen readers speak: the canvas has no accessibility.
void AnnounceOnPage(const QString& news);

// Replaces the canvas with the page's word that the quiz is closed, once the last window has closed.
void ShowClosedOnPage();

} // namespace tavrino
