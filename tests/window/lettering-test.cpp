// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's lettering in the typefaces it asks for, installed as the project's script installs them.
#include "tests/window/lettering-window.h"

#include "window/lettering.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <iostream>

using Lettering = LetteringWindow;

namespace {

// Titles and labels fit at full width; a field may narrow a long text a little (the longest judgement needs
// 97 % in edEval's 211 pixels).
bool fullWidth(const QString& control) {
    return control == "Title" || control == "edQuiz" || control.startsWith("Label");
}

} // namespace

TEST_F(Lettering, EveryTextFitsAndTitlesAndLabelsAtFullWidthInTheFirstTextFamily) {
    // One typeface throughout: the button and the menus too, at the platform's size.
    for (const char* name : {"Title", "bButton", "mTavrino", "mQuiz", "mQuestions", "mAnswers"})
        EXPECT_EQ(QFontInfo(control<QWidget>(name)->font()).family(), tavrino::TextFamilies.first()) << name;
    EXPECT_EQ(control<QWidget>("bButton")->font().pointSizeF(), QApplication::font().pointSizeF());
    for (const Measured& shown : showEveryText()) {
        EXPECT_EQ(QFontInfo(shown.font).family(), tavrino::TextFamilies.first());
        if (fullWidth(shown.control)) {
            EXPECT_EQ(shown.font.stretch(), QFont::AnyStretch) << shown.text.toStdString();
        }
        std::cout << shown.control.toStdString() << " \"" << shown.text.toStdString() << "\": " << shown.width
                  << " of " << shown.room << " px, stretch " << shown.font.stretch() << "\n";
    }
}

// The families after the first stand in when it is missing; each must fit as well as the first.
TEST_F(Lettering, EveryTextFamilyFitsTitlesAndLabelsAtFullWidth) {
    int measuredFamilies = 0;
    for (const QString& family : tavrino::TextFamilies) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        ++measuredFamilies;
        SCOPED_TRACE(family.toStdString());
        for (QWidget* widget : window->centralWidget()->findChildren<QWidget*>()) {
            QFont font = widget->font();
            font.setFamilies({family});
            widget->setFont(font);
        }
        for (const Measured& shown : showEveryText()) {
            EXPECT_EQ(QFontInfo(shown.font).family(), family);
            if (fullWidth(shown.control)) {
                EXPECT_EQ(shown.font.stretch(), QFont::AnyStretch) << shown.text.toStdString();
            }
        }
    }
    EXPECT_EQ(measuredFamilies, tavrino::TextFamilies.size()) << "the script installs every text family";
}

namespace {

// The first and last columns that `text` inks when drawn in `font` with its origin at x = `origin`, or
// {-1, -1}; measured by drawing, not by the font's metrics.
std::pair<int, int> inkColumns(const QFont& font, const QString& text, int origin) {
    const QFontMetrics metrics(font);
    QImage image(origin + 2 * metrics.horizontalAdvance(text) + metrics.height(), 2 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, metrics.ascent() + metrics.height() / 2, text);
    painter.end();
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
    return {left - origin, right - origin};
}

} // namespace

// A slanted last letter inks past the text's advance; fitted into just that advance, it is narrowed until
// its ink is inside.
TEST(FitText, AnOverhangingTextFittedIntoItsAdvanceEndsWithItsInkInside) {
    QLabel label;
    QFont font = label.font();
    font.setPixelSize(23);
    font.setItalic(true);
    label.setFont(font);
    for (const QString text : {"Réimescht Laf", "Sauer f", "Kopstal W"}) {
        SCOPED_TRACE(text.toStdString());
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        ASSERT_GE(inkColumns(font, text, 20).second, advance) << "the text does not overhang its advance";
        label.setFont(font);
        tavrino::FitText(&label, text, advance);
        const auto [left, right] = inkColumns(label.font(), text, 20);
        EXPECT_LT(right, advance) << "inked to x = " << right << " at stretch " << label.font().stretch();
        EXPECT_GE(left, 0);
    }
}
