// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's lettering in the typefaces it asks for, installed as the project's script installs them.
#include "tests/window/lettering_window.h"

#include "window/lettering.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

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
