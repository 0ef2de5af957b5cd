// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"
#include "quiz/question-kinds.h"
#include "tests/quiz/kinds.h"
#include "tests/quiz/started-quiz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrino;

namespace {

// Exactly item `kind` of the question menu is ticked.
void ExpectKindTicked(const MemoryForm& form, int kind) {
    // All five items are checked, so a tick left behind on the previous kind fails as well as a
    // missing one. Items count from 1, the table from 0.
    for (int item = 1; item <= 5; ++item)
        EXPECT_EQ(form.Checked(QuestionItems[item - 1]), item == kind) << "mQuestions" << item;
}

} // namespace

using Choices = StartedQuiz;

TEST_F(Choices, EachKindInstallsItsListTitleAndLabelInChoosingMode) {
    // Kind 5 is in force when the fixture starts, and choosing the ticked item does nothing, so 5
    // comes last and every step is a real change.
    const int order[] = {4, 1, 2, 3, 5};
    for (int kind : order) {
        // Leaves text in the answer box, so the empty answer expected below shows that the switch
        // cleared it.
        form.Type("Al");
        (form.*QuestionHandlers[kind - 1])();
        ExpectKindTicked(form, kind);
        EXPECT_EQ(form.QuizKind, kind);
        EXPECT_EQ(form.answers, Candidates(kind)) << kind;
        EXPECT_EQ(form.AnswerText(), "");
        EXPECT_EQ(form.Caption(CaptionControl::Title),
                  "D'Flëss zu Lëtzebuerg: " + std::string(QuizTitles[kind]));
        // Kinds 1 and 2 ask about the source, 3 to 5 about the mouth.
        EXPECT_EQ(form.Caption(CaptionControl::edQuiz), kind <= 2 ? "Quell" : "Mündung");
        EXPECT_EQ(form.ButtonCaption(), "Start");
    }
    // The expected values are written out here instead of being taken from the helper tables that
    // the loop relies on.
    form.mQuestions4Click();
    EXPECT_EQ(form.answers.size(), 28u);
    EXPECT_EQ(form.Caption(CaptionControl::Title), "D'Flëss zu Lëtzebuerg: Mündung (Uertschaft)");
    EXPECT_EQ(form.Caption(CaptionControl::edQuiz), "Mündung");
}

TEST_F(Choices, TypingModeEmptiesTheListAndKeepsItEmptyAcrossKinds) {
    form.Type("Al");
    form.logOperations = true;
    form.mAnswers2Click();
    // The new mode is ticked before the old one is unticked, and the list is emptied last. The
    // exact match also means that no caption is written.
    EXPECT_EQ(form.operations,
              (std::vector<std::string>{"SetChecked mAnswers2 true", "SetChecked mAnswers1 false",
                                        "ClearAnswers cbAnswer "}));
    EXPECT_TRUE(form.answers.empty());
    EXPECT_EQ(form.AnswerText(), "");

    // Kind 5 is left out because it is already in force, which would make its click a no-op.
    for (int kind = 1; kind <= 4; ++kind) {
        form.Type("Al");
        (form.*QuestionHandlers[kind - 1])();
        ExpectKindTicked(form, kind);
        EXPECT_TRUE(form.answers.empty()) << kind;
        EXPECT_EQ(form.AnswerText(), "");
        EXPECT_EQ(form.Caption(CaptionControl::Title),
                  "D'Flëss zu Lëtzebuerg: " + std::string(QuizTitles[kind]));
    }
    // Changing the kind must not move the tick of the answer mode.
    EXPECT_TRUE(form.Checked(MenuItem::mAnswers2));
    EXPECT_FALSE(form.Checked(MenuItem::mAnswers1));
}

TEST_F(Choices, ChoosingModeAgainRefillsTheListForTheKindInForce) {
    form.mAnswers2Click();
    // The kind changes while the list is kept empty, so the refill below must follow kind 2 and
    // not kind 5, which was in force when choosing mode was left.
    form.mQuestions2Click();
    form.Type("Gréiwels");
    form.mAnswers1Click();
    EXPECT_TRUE(form.Checked(MenuItem::mAnswers1));
    EXPECT_FALSE(form.Checked(MenuItem::mAnswers2));
    EXPECT_EQ(form.answers, Names(Places));
    EXPECT_EQ(form.AnswerText(), "");
    EXPECT_EQ(form.Caption(CaptionControl::Title), "D'Flëss zu Lëtzebuerg: Quell (Uertschaft)");
    EXPECT_EQ(form.QuizKind, 2);
}

TEST_F(Choices, TheItemAlreadyTickedChangesNothing) {
    form.Type("Al");
    form.logOperations = true;
    // The fixture starts with kind 5 and choosing mode ticked, so neither click has anything to
    // do.
    form.mQuestions5Click();
    form.mAnswers1Click();
    EXPECT_TRUE(form.operations.empty());
    EXPECT_TRUE(form.outcomes.empty());

    form.mAnswers2Click();
    form.mQuestions3Click();
    form.Type("Al");
    // The clicks that set up typing mode and kind 3 were logged too; clearing leaves only the
    // repeated clicks to be judged.
    form.operations.clear();
    form.outcomes.clear();
    form.mAnswers2Click();
    form.mQuestions3Click();
    EXPECT_TRUE(form.operations.empty());
    EXPECT_TRUE(form.outcomes.empty());
    // A real change would have emptied the answer box.
    EXPECT_EQ(form.AnswerText(), "Al");
    ExpectKindTicked(form, 3);
}

TEST_F(Choices, EachChoiceReportsItselfOnceItIsInstalled) {
    form.logOperations = true;
    form.mQuestions2Click();
    form.mAnswers2Click();
    form.mQuestions1Click();
    form.mAnswers1Click();
    // The list size is the one after the change: 28 places, then 0 twice because typing mode keeps
    // it empty, then the 4 countries of the kind chosen meanwhile.
    EXPECT_EQ(form.outcomes,
              (std::vector<std::string>{
                  "Kind 2 chosen, D'Flëss zu Lëtzebuerg: Quell (Uertschaft), list of 28",
                  "Mode mAnswers2 chosen, D'Flëss zu Lëtzebuerg: Quell (Uertschaft), list of 0",
                  "Kind 1 chosen, D'Flëss zu Lëtzebuerg: Quell (Land), list of 0",
                  "Mode mAnswers1 chosen, D'Flëss zu Lëtzebuerg: Quell (Land), list of 4"}));
}

TEST_F(Choices, LeaveTheQuizInProgressAlone) {
    form.bButtonClick();
    Answer("wrong");
    // The new quiz drops the answered question, so the next click asks question 1 again.
    form.mQuizNewClick();
    form.bButtonClick();
    const int32_t river = form.RiverIndex;
    // The handlers are called directly, so they run even though both menus are disabled while a
    // question is open. List and kind may change, but not the question, its river or the button.
    form.mAnswers2Click();
    form.mQuestions1Click();
    form.mAnswers1Click();
    EXPECT_EQ(form.QuestionCount, 1);
    EXPECT_EQ(form.RiverIndex, river);
    EXPECT_TRUE(form.RiversUsed[river]);
    EXPECT_EQ(form.ButtonCaption(), "Äntwert");
    EXPECT_EQ(form.Text(TextControl::edQuestion), "1");
}
