// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/random.h"
#include "tests/quiz/started-quiz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <vector>

using namespace tavrino;

// Pins down how random numbers become rivers: one generator output is scaled to a range, the quiz
// repeats the draw until it hits an unused river, and the seed comes from a millisecond counter.
// The quiz test runs a model generator from the same seed beside the form, so both must consume
// outputs in step.
TEST(DrawOneOf, TakesTheHighBitsOfTheProduct) {
    // The first two outputs of MT19937 from its default seed 5489 are 3499211612 and 581869302.
    std::mt19937 generator;
    // 3499211612 * 15 / 2^32 is about 12.2, giving 12, and the second output gives about 2.03, so
    // 2. A remainder by 15 would give 2 and then 12.
    EXPECT_EQ(DrawOneOf(generator, 15), 12u);
    EXPECT_EQ(DrawOneOf(generator, 15), 2u);
    const struct {
        uint32_t n;
        uint32_t draw;
    } cases[] = {{1, 0}, {2, 1}, {15, 12}, {100, 81}, {0xFFFFFFFFu, 3499211611u}};
    // The largest n needs a 64-bit product; it yields the output minus one.
    for (const auto& c : cases) {
        std::mt19937 fresh;
        EXPECT_EQ(DrawOneOf(fresh, c.n), c.draw) << c.n;
        EXPECT_EQ(fresh(), 581869302u) << "one draw takes one output";
    }
}

TEST(TickCount, CountsMilliseconds) {
    const uint32_t before = TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Unsigned subtraction stays right even if the counter wraps during the sleep.
    const uint32_t elapsed = TickCount() - before;
    EXPECT_GE(elapsed, 30u);
    EXPECT_LT(elapsed, 3000u);
}

using DrawOrder = StartedQuiz;

TEST_F(DrawOrder, RedrawsUsedRiversFromTheOneGenerator) {
    for (uint32_t seed : {0u, 1u, 20240501u}) {
        form.mQuizNewClick();
        QuizRandom().seed(seed);
        std::mt19937 model(seed);
        std::vector<bool> used(16, false);
        for (int question = 1; question <= 15; ++question) {
            int index = 0;
            do
                index = static_cast<int>((uint64_t{model()} * 15) >> 32) + 1;
            while (used[static_cast<size_t>(index)]);
            used[static_cast<size_t>(index)] = true;

            form.bButtonClick();
            ASSERT_EQ(form.RiverIndex, index) << "seed " << seed << ", question " << question;
            EXPECT_EQ(form.Text(TextControl::edRiver), Rivers[index]);
            Answer("");
        }
        // Engine equality compares the full state, so even the last remaining river has to be
        // found by redrawing.
        EXPECT_TRUE(QuizRandom() == model) << "the quiz drew more or fewer values than the model";
    }
}
