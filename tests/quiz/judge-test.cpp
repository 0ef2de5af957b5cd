// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/judge.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavrino;

TEST(Judging, ComparesBytesWithTheOneLetterRuleForCountriesOnly) {
    struct Case {
        int32_t kind;
        std::string expected;
        std::string answer;
        bool right;
    };
    // Kinds 1 and 3 ask for countries, where the first letter alone is enough: "L" passes for
    // "Lëtzebuerg", but "l", "Lux" and " L" fail. Elsewhere "M" for "Musel" fails. The \xE8 case
    // is è as a single byte, which differs from its two bytes in UTF-8. An empty expected answer
    // accepts only an empty one.
    const Case cases[] = {
        {1, "Lëtzebuerg", "L", true},
        {1, "Lëtzebuerg", "Lëtzebuerg", true},
        {1, "Lëtzebuerg", "l", false},
        {1, "Lëtzebuerg", "Lux", false},
        {1, "Lëtzebuerg", "lëtzebuerg", false},
        {1, "Lëtzebuerg", "Lëtzebuerg ", false},
        {1, "Lëtzebuerg", " L", false},
        {1, "Lëtzebuerg", "", false},
        {3, "Däitschland", "D", true},
        {3, "Däitschland", "B", false},
        {5, "Musel", "M", false},
        {5, "Musel", "Musel", true},
        {2, "Koblenz", "K", false},
        {4, "Vaux-les-Rosières", "Vaux les Rosières", false},
        {4, "Vaux-les-Rosières", "Vaux-les-Rosi\xE8res", false},
        {1, "", "", true},
        {1, "", "L", false},
        {5, "", "", true},
        {5, "", "M", false},
        {0, "", "", true},
        {0, "", "L", false},
    };
    // The table lists the expected text before the answer, while the function takes the answer
    // first.
    for (const Case& c : cases)
        EXPECT_EQ(IsRightAnswer(c.kind, c.answer, c.expected), c.right)
            << "kind " << c.kind << ", expected \"" << c.expected << "\", answer \"" << c.answer << "\"";
}

TEST(Judging, EachKindAsksItsOwnFieldAndOtherKindsNone) {
    // All six values differ, so a kind that reads the wrong member fails. The record has place
    // before country, but kinds 1 and 3 ask the country and 2 and 4 the place.
    const TLuxRiver river{"Sauer", "Vaux-les-Rosières", "Belscht", "Wasserbëlleg", "Lëtzebuerg", "Musel"};
    EXPECT_EQ(ExpectedAnswer(1, river), "Belscht");
    EXPECT_EQ(ExpectedAnswer(2, river), "Vaux-les-Rosières");
    EXPECT_EQ(ExpectedAnswer(3, river), "Lëtzebuerg");
    EXPECT_EQ(ExpectedAnswer(4, river), "Wasserbëlleg");
    EXPECT_EQ(ExpectedAnswer(5, river), "Musel");
    // 0 and 6 are the nearest values outside the valid range.
    for (int32_t kind : {0, 6, -1, 1000})
        EXPECT_EQ(ExpectedAnswer(kind, river), "") << kind;
}
