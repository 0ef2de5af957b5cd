// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's lettering when none of the families it asks for is installed: this binary runs with a font
// configuration that holds only the DejaVu faces, wider than any text family.
#include "tests/window/lettering-window.h"

#include "window/lettering.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

using LetteringWithoutTextFamilies = LetteringWindow;

TEST_F(LetteringWithoutTextFamilies, NarrowsTheStandInJustEnoughThatEveryTextIsWhole) {
    const QString standIn = QFontInfo(control<QLabel>("Title")->font()).family();
    ASSERT_FALSE(tavrino::TextFamilies.contains(standIn))
        << "the font configuration still offers " << standIn.toStdString();
    int narrowed = 0;
    for (const Measured& shown : showEveryText()) {
        if (shown.font.stretch() == QFont::AnyStretch)
            continue;
        ++narrowed;
        // Narrowed only where needed, and about in proportion to the overflow.
        QFont natural = shown.font;
        natural.setStretch(QFont::AnyStretch);
        const int naturalWidth = QFontMetrics(natural).horizontalAdvance(shown.text);
        EXPECT_GT(naturalWidth, shown.room) << shown.text.toStdString();
        EXPECT_GE(shown.font.stretch(), 100 * shown.room / naturalWidth - 5) << shown.text.toStdString();
    }
    EXPECT_GT(narrowed, 0) << standIn.toStdString() << " fits everything; the test shows no fallback";
}
