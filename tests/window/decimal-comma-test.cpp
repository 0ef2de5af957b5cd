// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The success rate under Luxembourgish regional settings; Qt reads them once per process, so this binary
// runs on its own with LC_ALL=lb_LU.UTF-8, or on Windows after the decimal symbol of the user's regional
// settings (sDecimal) is set to a comma.
#include "tests/window/quiz-window.h"

#include <QLocale>

using DecimalComma = QuizWindow;

#ifdef _WIN32
constexpr const char* RegionalComma = "sDecimal \",\" in HKCU\\Control Panel\\International";
#else
constexpr const char* RegionalComma = "LC_ALL=lb_LU.UTF-8";
#endif

TEST_F(DecimalComma, RateIsWrittenWithTheRegionalDecimalSymbol) {
    ASSERT_EQ(QLocale::system().decimalPoint(), ",") << RegionalComma << " did not reach Qt";
    EXPECT_EQ(window->DecimalSymbol(), ",");
    const std::pair<bool, const char*> answers[] = {{true, "100 %"}, {false, "50 %"}, {false, "33,33 %"}};
    for (const auto& [right, rate] : answers) {
        clickButton();
        typeAnswer(right ? expectedAnswer(5) : "Zz");
        clickButton();
        EXPECT_EQ(text("edSuccess"), QString::fromUtf8(rate));
    }
}
