// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/lettering.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tavrino {

namespace {

// QLineEdit keeps this many pixels free on either side of its text, and one more for the cursor.
constexpr int LineEditMargin = 2;
constexpr int CursorWidth = 1;

bool fits(const QFont& font, const QString& text, int room) {
    // An upright face inks a pixel or two past a text's advance; only a text that close to its room needs its
    // ink measured, which takes a second pass over it. This runs whenever the quiz sets a field's text.
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) + metrics.height() / 4 <= room)
        return true;
    return TextWidth(font, text) <= room;
}

} // namespace

const QStringList TextFamilies = {"Liberation Sans", "Arimo", "FreeSans"};

void SetTextFamilies() {
    QFont font = QApplication::font();
    font.setFamilies(TextFamilies);
    QApplication::setFont(font);
}

void SetPixelSize(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

int TextWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right() + 1) - std::min(0, ink.left());
}

int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    frame.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * LineEditMargin - CursorWidth;
}

QString ShownText(const std::string& text, int room) {
    // Only as much as could show is converted, measured and laid out, so that a value of megabytes costs what
    // a line of the field does.
    const auto most = static_cast<std::size_t>(std::max(room, 1));
    // No character takes more than four bytes, so these hold the most characters shown and one more.
    const std::string_view start = std::string_view(text).substr(0, 4 * (most + 1));
    QString shown = QString::fromUtf8(start.data(), qsizetype(start.size()));
    if (start.size() == text.size() && shown.size() <= qsizetype(most))
        return shown;
    qsizetype kept = qsizetype(most) - 1;
    // The first characters are whole: a sequence cut off by the slice lies past them. A pair of UTF-16 halves
    // is not split either.
    if (kept > 0 && shown.at(kept - 1).isHighSurrogate())
        --kept;
    return shown.left(kept) + QChar(0x2026);
}

void FitText(QWidget* widget, const QString& text, int room) {
    QFont font = widget->font();
    font.setStretch(QFont::AnyStretch);
    int stretch = QFont::Unstretched;
    while (!fits(font, text, room) && stretch > 1) {
        // In proportion to the overflow, and at least a step, as hinting rounds the widths.
        stretch = std::max(1, std::min(stretch - 1, stretch * room / TextWidth(font, text)));
        font.setStretch(stretch);
    }
    if (font != widget->font())
        widget->setFont(font);
}

} // namespace tavrino
