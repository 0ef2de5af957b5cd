// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/question-kinds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

using namespace tavrino;

namespace {
std::vector<std::string_view> Entries(const TQuizes& table) {
    return {table.begin(), table.end()};
}
} // namespace

// The window's title and label show these by kind, so each is pinned whole, byte by byte.
TEST(QuestionKinds, TitlesAndLabelsHoldTheirEntriesInOrderFromOne) {
    using List = std::vector<std::string_view>;
    EXPECT_EQ(Entries(QuizTitles), (List{"Quell (Land)", "Quell (Uertschaft)", "Mündung (Land)",
                                         "Mündung (Uertschaft)", "Mündung (Floss)"}));
    EXPECT_EQ(Entries(QuizLabels), (List{"Quell", "Quell", "Mündung", "Mündung", "Mündung"}));
    EXPECT_EQ(QuizTitles[1], "Quell (Land)");
    EXPECT_THROW((void)QuizTitles[0], std::out_of_range);
    EXPECT_THROW((void)QuizLabels[6], std::out_of_range);
}

TEST(QuestionKinds, OnlyTheFiveKindsAreNumbered) {
    EXPECT_EQ(KindNumbered(0), nullptr);
    EXPECT_EQ(KindNumbered(6), nullptr);
    EXPECT_EQ(KindNumbered(-1), nullptr);
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_EQ(KindNumbered(kind), &QuestionKinds[kind]);
}
