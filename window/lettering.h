// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <string>

class QFont;
class QLineEdit;
class QString;
class QWidget;

namespace tavrino {

// The families the window's lettering asks for, in order. At the window's pixel sizes every text fits its
// control in each of them; fonts-liberation2 provides the first.
extern const QStringList TextFamilies;

// Gives the application's default font the text families, keeping its size: every window, menu and dialog
// then letters in them, and no second face is looked up and loaded.
void SetTextFamilies();

// Gives the widget's font a height of `pixels` pixels, keeping its weight; the family comes from the
// application font.
void SetPixelSize(QWidget* widget, int pixels);

// The width that `text` takes in `font`, its ink included.
int TextWidth(const QFont& font, const QString& text);

// The width a line edit has for its text before it scrolls.
int TextRoom(const QLineEdit* edit);

// What a field that the quiz writes shows of a UTF-8 text in `room` pixels: all of it, or, when it has more
// characters than the field has pixels, which no narrowing would show, their start and an ellipsis.
QString ShownText(const std::string& text, int room);

// Narrows the widget's font just enough that `text` fits into `room` pixels, and gives the font its full
// width again when the text fits as it is. The text families always fit; this keeps every text whole when
// none of them is installed and a wider family stands in.
void FitText(QWidget* widget, const QString& text, int room);

} // namespace tavrino
