// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The success rate under Luxembourgish regional settings; Qt reads them once per process, so this binary
// runs on its own with LC_ALL=lb_LU.UTF-8.
#include "tests/window/quiz_window.h"

#include <QLocale>

using DecimalComma = QuizWindow;

TEST_F(DecimalComma, RateIsWrittenWithTheRegionalDecimalSymbol) {
    ASSERT_EQ(QLocale::system().decimalPoint(), ",") << "LC_ALL=lb_LU.UTF-8 did not reach Qt";
    EXPECT_EQ(window->DecimalSymbol(), ",");
    const std::pair<bool, const char*> answers[] = {{true, "100 %"}, {false, "50 %"}, {false, "33,33 %"}};
    for (const auto& [right, rate] : answers) {
        clickButton();
        typeAnswer(right ? expectedAnswer(5) : "Zz");
        clickButton();
        EXPECT_EQ(text("edSuccess"), QString::fromUtf8(rate));
    }
}
