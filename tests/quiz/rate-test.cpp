// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/rate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace tavrino;

// Checks the success rate from the counts to the displayed text and colour. One rate value is
// computed from correct and asked answers, then passed to both the text and the colour function,
// so the two cannot disagree about rounding. Counts that make no sense must raise an error before
// a rate exists.
TEST(Rate, IsCutToTwoDecimalsAndWrittenWithTheDecimalSymbol) {
    struct Case {
        int32_t correct;
        int32_t asked;
        std::string comma;
        std::string point;
        TColor color;
    };
    // 2 of 3 ends in 66, not 67, because decimals are cut. 10 of 11 is cut to 90.90 and loses its
    // trailing zero. 7 of 15 is red, while exactly half keeps the default colour.
    const Case cases[] = {
        {0, 1, "0 %", "0 %", clRed},
        {1, 2, "50 %", "50 %", clDefault},
        {1, 3, "33,33 %", "33.33 %", clRed},
        {2, 3, "66,66 %", "66.66 %", clDefault},
        {1, 8, "12,5 %", "12.5 %", clRed},
        {10, 11, "90,9 %", "90.9 %", clDefault},
        {7, 15, "46,66 %", "46.66 %", clRed},
        {15, 15, "100 %", "100 %", clDefault},
        {1, 15, "6,66 %", "6.66 %", clRed},
        {7, 14, "50 %", "50 %", clDefault},
        {14, 15, "93,33 %", "93.33 %", clDefault},
        {1, 12, "8,33 %", "8.33 %", clRed},
    };
    for (const Case& c : cases) {
        const int64_t rate = RateHundredths(c.correct, c.asked);
        EXPECT_EQ(RateText(rate, ","), c.comma) << c.correct << " of " << c.asked;
        EXPECT_EQ(RateText(rate, "."), c.point) << c.correct << " of " << c.asked;
        EXPECT_EQ(RateColor(rate), c.color) << c.correct << " of " << c.asked;
    }
}

TEST(Rate, TakesTheDecimalSymbolWhole) {
    // The symbol here is two bytes long. The literal is split because the digits after \xAB would
    // otherwise be read as part of the hex escape.
    EXPECT_EQ(RateText(RateHundredths(2, 3), "\xD9\xAB"), "66\xD9\xAB"
                                                          "66 %");
    EXPECT_EQ(RateText(RateHundredths(1, 20), ","), "5 %");
    EXPECT_EQ(RateText(RateHundredths(1, 40), ","), "2,5 %");
}

// Zero asked would mean dividing by zero; a negative correct count is refused in the same way.
TEST(Rate, RefusesCountsThatAskedNothing) {
    EXPECT_THROW(RateHundredths(0, 0), std::invalid_argument);
    EXPECT_THROW(RateHundredths(-1, 3), std::invalid_argument);
}
