// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"
#include "quiz/random.h"
#include "tests/quiz/kinds.h"
#include "tests/quiz/started-quiz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrino;

namespace {

// Whether the generator stands where seeding it with some tick count from before to after leaves it.
bool SeededBetween(uint32_t before, uint32_t after) {
    // Leaves the loop on equality instead of testing tick <= after, so it also works when the
    // counter wraps: from 4294967295 to 1 it tries 4294967295, 0 and 1.
    for (uint32_t tick = before;; ++tick) {
        // Compares the full engine state, so a single draw after seeding would make this fail.
        if (QuizRandom() == std::mt19937(tick))
            return true;
        if (tick == after)
            return false;
    }
}

// Kind 5 installed, the quiz ready: what the window shows after a start with or without data.
void ExpectReadyForKind5(const MemoryForm& form) {
    EXPECT_EQ(form.QuizKind, 5);
    EXPECT_EQ(form.Caption(CaptionControl::Title), "D'Flëss zu Lëtzebuerg: Mündung (Floss)");
    EXPECT_EQ(form.Caption(CaptionControl::edQuiz), "Mündung");
    // Kind 5 asks for the river of the mouth, so in choosing mode the list holds all river names.
    EXPECT_EQ(form.answers, Names(Rivers));
    EXPECT_EQ(form.ButtonCaption(), "Start");
    EXPECT_TRUE(form.MenuEnabled(Menu::mQuestions));
    EXPECT_TRUE(form.MenuEnabled(Menu::mAnswers));
    for (TextControl field : {TextControl::edRiver, TextControl::cbAnswer, TextControl::edEval,
                              TextControl::edQuestion, TextControl::edCorrect, TextControl::edSuccess})
        EXPECT_EQ(form.Text(field), "") << static_cast<int>(field);
    EXPECT_EQ(form.QuestionCount, 0);
    EXPECT_EQ(form.CorrectCount, 0);
    for (bool used : form.RiversUsed)
        EXPECT_FALSE(used);
    EXPECT_TRUE(form.Checked(MenuItem::mQuestions5));
    EXPECT_TRUE(form.Checked(MenuItem::mAnswers1));
}

} // namespace

TEST(FormCreate, ReadsTheRiversInstallsKind5AndSeedsFromTheTickCount) {
    tavrino::testing::ScratchDirectory directory;
    tavrino::testing::WriteFile("fless.txt", tavrino::testing::VocabularyFile());
    MemoryForm form;
    // The two readings bracket the one FormCreate takes, whose exact value the test cannot know.
    const uint32_t before = TickCount();
    form.FormCreate();
    const uint32_t after = TickCount();

    ExpectReadyForKind5(form);
    for (int n = 1; n <= AskedRivers; ++n)
        EXPECT_EQ(form.LuxRivers[n], tavrino::testing::VocabularyRecord(n)) << n;
    // The slot after the last record read stays empty.
    EXPECT_EQ(form.LuxRivers[16], TLuxRiver{});
    EXPECT_TRUE(SeededBetween(before, after));
}

TEST(FormCreate, WithoutDataFileStillLeavesAReadySeededQuizAndRaisesTheReadError) {
    tavrino::testing::ScratchDirectory directory;
    MemoryForm form;
    // Puts the generator in a known state first, so that the check at the end shows FormCreate
    // seeded it despite the error.
    QuizRandom().seed(0);
    const uint32_t before = TickCount();
    try {
        form.FormCreate();
        // Reached only if nothing was thrown; without it a silent return would go on to the later
        // checks unnoticed.
        FAIL() << "FormCreate returned without fless.txt";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode, 2);
        EXPECT_STREQ(error.what(), "File not found");
    }
    const uint32_t after = TickCount();

    ExpectReadyForKind5(form);
    // A failed read leaves every record at its default value, including the unused slots.
    for (const TLuxRiver& river : form.LuxRivers)
        EXPECT_EQ(river, TLuxRiver{});
    EXPECT_TRUE(SeededBetween(before, after));
}

// The newest window takes over fTavrino, and destroying it leaves null instead of handing the
// pointer back to the older window that still exists.
TEST(Window, IsDesignatedFromConstructionUntilDestruction) {
    {
        MemoryForm first;
        EXPECT_EQ(fTavrino, &first);
        {
            MemoryForm second;
            EXPECT_EQ(fTavrino, &second);
        }
        EXPECT_EQ(fTavrino, nullptr);
    }
    // The MemoryForm part is complete when this constructor throws, so its destructor runs and has
    // to clear the pointer; otherwise fTavrino would point at a dead window.
    struct FailingForm : MemoryForm {
        FailingForm() { throw std::runtime_error("no window"); }
    };
    EXPECT_THROW(FailingForm{}, std::runtime_error);
    EXPECT_EQ(fTavrino, nullptr);
}

TEST(SetQuiz, WithoutAWindowRaisesInsteadOfCrashing) {
    // Holds only if no earlier test left a window behind.
    ASSERT_EQ(fTavrino, nullptr);
    EXPECT_THROW(SetQuiz(5), std::logic_error);
}

using NewQuiz = StartedQuiz;

// Stops in the second question with one wrong judgement and a half-typed answer, so that there is
// something in the fields, the counts and the colours to reset or keep.
TEST_F(NewQuiz, MidQuizEmptiesTheFieldsInOrderAndKeepsListKindAndColours) {
    form.bButtonClick();
    Answer("no river");
    form.bButtonClick();
    form.Type("Sa");
    const int river = form.RiverIndex;
    ASSERT_EQ(form.FontColor(TextControl::edEval), clRed);

    // Logging starts after the preparation, so the list below holds only what the new quiz does.
    form.logOperations = true;
    form.mQuizNewClick();

    // The order is part of the check: fields are emptied first, then the menus open, and the
    // caption changes last.
    EXPECT_EQ(form.operations,
              (std::vector<std::string>{"SetText edRiver ", "SetText cbAnswer ", "SetText edEval ",
                                        "SetText edQuestion ", "SetText edCorrect ", "SetText edSuccess ",
                                        "SetMenuEnabled mQuestions true", "SetMenuEnabled mAnswers true",
                                        "SetCaption bButton Start"}));
    EXPECT_EQ(form.QuestionCount, 0);
    EXPECT_EQ(form.CorrectCount, 0);
    for (bool used : form.RiversUsed)
        EXPECT_FALSE(used);
    // The last river's number survives the reset; only the counts and the used flags start again.
    EXPECT_EQ(form.RiverIndex, river);
    EXPECT_EQ(form.QuizKind, 5);
    EXPECT_EQ(form.answers, Names(Rivers));
    // Colours are only ever set with a judgement, so the last one stays.
    EXPECT_EQ(form.FontColor(TextControl::edEval), clRed);

    // The next click must ask question 1 and lock the menus again.
    form.bButtonClick();
    EXPECT_EQ(form.Text(TextControl::edQuestion), "1");
    EXPECT_FALSE(form.MenuEnabled(Menu::mQuestions));
}

TEST_F(NewQuiz, KindOutsideOneToFiveOnlyClearsTheAnswers) {
    for (int32_t kind : {0, 6, -1}) {
        // Reinstalls kind 5 on each pass, because the previous invalid kind emptied the list and
        // there would be nothing left to clear.
        SetQuiz(5);
        form.Type("Sauer");
        form.logOperations = true;
        form.operations.clear();
        SetQuiz(kind);
        EXPECT_EQ(form.operations, std::vector<std::string>{"ClearAnswers cbAnswer "}) << kind;
        EXPECT_TRUE(form.answers.empty());
        EXPECT_EQ(form.AnswerText(), "");
        // The title still names kind 5: an invalid kind changes no caption.
        EXPECT_EQ(form.Caption(CaptionControl::Title), "D'Flëss zu Lëtzebuerg: Mündung (Floss)");
        form.logOperations = false;
    }
}

// Leaving in the middle of a question asks nothing and resets nothing; the single operation is the
// request to close.
TEST_F(NewQuiz, ExitOnlyClosesTheWindow) {
    form.bButtonClick();
    form.logOperations = true;
    form.mQuizExitClick();
    EXPECT_EQ(form.operations, std::vector<std::string>{"CloseWindow fTavrino "});
    EXPECT_EQ(form.closeRequests, 1);
    EXPECT_EQ(form.QuestionCount, 1);
}
