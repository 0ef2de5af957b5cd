// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"
#include "tests/quiz/kinds.h"
#include "tests/quiz/started-quiz.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tavrino;

using QuestionCycle = StartedQuiz;

TEST_F(QuestionCycle, WholeQuizAsksFifteenDifferentRiversAndEndsWithOneBox) {
    // Collects the caption before the first click, after each question and after each answer: 1 +
    // 15 + 15 = 31 entries, matched against the expected list at the end.
    std::vector<std::string> captions{form.ButtonCaption()};
    std::set<int> asked;
    int correct = 0;
    std::string lastAnswer;
    // Rates are cut, not rounded, to two decimals, and trailing zeros are dropped: 2 of 3 gives
    // "66,66 %", 7 of 10 gives "70 %".
    const char* rates[] = {"100 %",   "100 %", "66,66 %", "75 %",    "80 %",    "66,66 %", "71,42 %", "75 %",
                           "66,66 %", "70 %",  "72,72 %", "66,66 %", "69,23 %", "71,42 %", "66,66 %"};
    for (int question = 1; question <= 15; ++question) {
        form.bButtonClick();
        captions.push_back(form.ButtonCaption());
        EXPECT_FALSE(form.MenuEnabled(Menu::mQuestions));
        EXPECT_FALSE(form.MenuEnabled(Menu::mAnswers));
        EXPECT_EQ(form.Text(TextControl::edQuestion), std::to_string(question));
        const int river = ShownRiver();
        // These two stop the test instead of just failing, because river is used as an index into
        // Rivers below.
        ASSERT_GE(river, 1);
        ASSERT_LE(river, AskedRivers) << form.Text(TextControl::edRiver);
        EXPECT_EQ(river, form.RiverIndex);
        // The insert reports false when the river is already in the set, which catches a repeated
        // question.
        EXPECT_TRUE(asked.insert(river).second) << "asked twice: " << Rivers[river];
        if (question > 1) {
            EXPECT_EQ(form.AnswerText(), lastAnswer) << "the previous answer stays until a new one is typed";
        }

        // Every third answer is wrong, the others right.
        const bool right = question % 3 != 0;
        // No kind was chosen, so kind 5 is in force, and it asks for the river at the mouth.
        const std::string expected = tavrino::testing::VocabularyRecord(river).MouthRiver;
        lastAnswer = right ? expected : "wrong";
        Answer(lastAnswer);
        correct += right ? 1 : 0;
        // The caption after the last answer is added once the loop is over.
        if (question < 15)
            captions.push_back(form.ButtonCaption());
        EXPECT_EQ(form.Text(TextControl::edEval), right ? "Richteg!" : "Falsch! Richteg = " + expected);
        EXPECT_EQ(form.FontColor(TextControl::edEval), right ? clLime : clRed);
        EXPECT_EQ(form.Text(TextControl::edCorrect), std::to_string(correct));
        EXPECT_EQ(form.Text(TextControl::edSuccess), rates[question - 1]) << question;
        // The box must come with the fifteenth judgement, not with an extra click after it.
        EXPECT_EQ(form.boxes.size(), question == 15 ? 1u : 0u);
    }
    captions.push_back(form.ButtonCaption());

    std::vector<std::string> expectedCaptions{"Start"};
    for (int question = 1; question <= 15; ++question) {
        expectedCaptions.push_back("Äntwert");
        expectedCaptions.push_back(question < 15 ? "Nächst Fro" : "Fäerdech");
    }
    EXPECT_EQ(captions, expectedCaptions);
    EXPECT_EQ(asked.size(), 15u);
    EXPECT_EQ(form.Text(TextControl::edQuestion), "15");
    EXPECT_EQ(form.Text(TextControl::edSuccess), "66,66 %");

    // Stops here if there is no box, since the lines below read boxes[0].
    ASSERT_EQ(form.boxes.size(), 1u);
    EXPECT_EQ(form.boxes[0].caption, "Tavrino");
    EXPECT_EQ(form.boxes[0].message, "De Quiz ass elo fäerdech");
    // The box is shown while the button still says "Äntwert", but with evaluation and rate already
    // written. The caption becomes "Fäerdech" only after it.
    EXPECT_EQ(form.boxes[0].buttonCaption, "Äntwert");
    EXPECT_EQ(form.boxes[0].eval,
              "Falsch! Richteg = " + tavrino::testing::VocabularyRecord(form.RiverIndex).MouthRiver);
    EXPECT_EQ(form.boxes[0].success, "66,66 %");

    form.logOperations = true;
    // Once the quiz is finished, further clicks must write nothing, count nothing and show no
    // second box.
    for (int click = 0; click < 3; ++click)
        form.bButtonClick();
    // The message is built only on failure, when the log has an entry, so front() is not called on
    // an empty log.
    EXPECT_TRUE(form.operations.empty()) << form.operations.front();
    EXPECT_EQ(form.CorrectCount, 10);
    EXPECT_EQ(form.QuestionCount, 15);
    EXPECT_EQ(form.boxes.size(), 1u);
    EXPECT_FALSE(form.MenuEnabled(Menu::mQuestions));

    // Only a new quiz enables the menus again and brings back "Start".
    form.mQuizNewClick();
    EXPECT_TRUE(form.MenuEnabled(Menu::mQuestions));
    EXPECT_TRUE(form.MenuEnabled(Menu::mAnswers));
    EXPECT_EQ(form.ButtonCaption(), "Start");
}

TEST_F(QuestionCycle, EachClickChangesTheControlsInItsOrderColourBeforeText) {
    form.logOperations = true;
    form.bButtonClick();
    // The test does not fix which river is asked, so the expected log takes the name from the
    // form.
    const std::string first = form.Text(TextControl::edRiver);
    EXPECT_EQ(form.operations,
              (std::vector<std::string>{"SetMenuEnabled mQuestions false", "SetMenuEnabled mAnswers false",
                                        "SetText edQuestion 1", "SetText edRiver " + first,
                                        "SetCaption bButton Äntwert"}));

    // Clearing before each click lets the log be compared exactly, so an extra or repeated write
    // fails as well as a wrong order.
    form.operations.clear();
    Answer(tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    EXPECT_EQ(form.operations,
              (std::vector<std::string>{"SetText edCorrect 1", "SetFontColor edEval 65280",
                                        "SetText edEval Richteg!", "SetFontColor edSuccess 536870912",
                                        "SetText edSuccess 100 %", "SetCaption bButton Nächst Fro"}));

    form.operations.clear();
    form.bButtonClick();
    const std::string second = form.Text(TextControl::edRiver);
    // The menus were disabled by the first click and are not written again.
    EXPECT_EQ(form.operations, (std::vector<std::string>{"SetText edQuestion 2", "SetText edRiver " + second,
                                                         "SetCaption bButton Äntwert"}));

    form.operations.clear();
    const std::string expected = tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver;
    // One letter is accepted only for countries, so "M" is wrong here even for a river that starts
    // with it. No edCorrect write is logged because the count stays at 1, and 1 of 2 gives "50 %".
    Answer("M");
    EXPECT_EQ(form.operations, (std::vector<std::string>{
                                   "SetFontColor edEval 255", "SetText edEval Falsch! Richteg = " + expected,
                                   "SetFontColor edSuccess 536870912", "SetText edSuccess 50 %",
                                   "SetCaption bButton Nächst Fro"}));
}

TEST_F(QuestionCycle, WrongFirstAnswerLeavesTheCountEmptyAndShowsZeroInRed) {
    form.bButtonClick();
    Answer("");
    EXPECT_EQ(form.Text(TextControl::edEval),
              "Falsch! Richteg = " + tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    EXPECT_EQ(form.FontColor(TextControl::edEval), clRed);
    // The field is written only when the count rises, so it stays empty rather than showing "0".
    EXPECT_EQ(form.Text(TextControl::edCorrect), "");
    EXPECT_EQ(form.Text(TextControl::edSuccess), "0 %");
    EXPECT_EQ(form.FontColor(TextControl::edSuccess), clRed);
    EXPECT_EQ(form.CorrectCount, 0);
}

TEST_F(QuestionCycle, JudgesAgainstTheFieldOfTheShownRiverThatTheKindAsks) {
    // Each round starts a new quiz before choosing the kind, so the count of right answers is back
    // at zero and the "1" at the end holds for all five kinds.
    for (int kind = 1; kind <= 5; ++kind) {
        const auto field = AskedFields[kind - 1];
        form.mQuizNewClick();
        (form.*QuestionHandlers[kind - 1])();
        form.bButtonClick();
        const std::string expected = tavrino::testing::VocabularyRecord(ShownRiver()).*field;
        // The trailing space makes this wrong even where "Sauer" is expected, as answers are
        // compared byte by byte.
        Answer("Sauer ");
        EXPECT_EQ(form.Text(TextControl::edEval), "Falsch! Richteg = " + expected) << form.QuizKind;
        // Moves on to the next question, so the record must be looked up again for the river now
        // shown.
        form.bButtonClick();
        Answer(tavrino::testing::VocabularyRecord(ShownRiver()).*field);
        EXPECT_EQ(form.Text(TextControl::edEval), "Richteg!") << form.QuizKind;
        EXPECT_EQ(form.Text(TextControl::edCorrect), "1");
    }
}

TEST_F(QuestionCycle, EmptyExpectedAnswerIsMatchedOnlyByAnEmptyAnswer) {
    form.mQuestions1Click();
    // Changes the table that the form itself judges by. Every row is cleared, so whichever river
    // is asked has no expected country.
    for (TLuxRiver& river : form.LuxRivers)
        river.SourceCountry.clear();
    form.bButtonClick();
    // With an empty expected answer there is no first letter for the one-letter rule to match.
    Answer("L");
    EXPECT_EQ(form.Text(TextControl::edEval), "Falsch! Richteg = ");
    form.bButtonClick();
    Answer("");
    EXPECT_EQ(form.Text(TextControl::edEval), "Richteg!");
}

TEST_F(QuestionCycle, OutsideTheFiveKindsOnlyAnEmptyAnswerIsRight) {
    // Set directly, as no menu item gives a kind outside 1 to 5. The expected answer is then
    // empty, so even the true mouth river is judged wrong.
    form.QuizKind = 0;
    form.bButtonClick();
    Answer(tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    EXPECT_EQ(form.Text(TextControl::edEval), "Falsch! Richteg = ");
    form.bButtonClick();
    Answer("");
    EXPECT_EQ(form.Text(TextControl::edEval), "Richteg!");
}

TEST_F(QuestionCycle, RateTakesTheDecimalSymbolAtTheMomentItIsWritten) {
    form.bButtonClick();
    Answer("wrong");
    form.bButtonClick();
    Answer(tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    form.bButtonClick();
    Answer("wrong");
    EXPECT_EQ(form.Text(TextControl::edSuccess), "33,33 %");
    // The change comes after "33,33 %" was written. The next rates, 2 of 4 and 3 of 5, have no
    // decimals; 4 of 6 is the first to show the new symbol.
    form.decimalSymbol = ".";
    form.bButtonClick();
    Answer(tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    EXPECT_EQ(form.Text(TextControl::edSuccess), "50 %");
    form.bButtonClick();
    Answer(tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    EXPECT_EQ(form.Text(TextControl::edSuccess), "60 %");
    form.bButtonClick();
    Answer(tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver);
    EXPECT_EQ(form.Text(TextControl::edSuccess), "66.66 %");
    EXPECT_EQ(form.FontColor(TextControl::edSuccess), clDefault);
}

TEST_F(QuestionCycle, EachPressReportsWhatItDidOnceItsWritesAreDone) {
    using Outcomes = std::vector<std::string>;
    form.logOperations = true;
    int correct = 0;
    for (int question = 1; question <= 15; ++question) {
        // Adds the question number to the message of any check that fails in this round.
        SCOPED_TRACE(question);
        form.outcomes.clear();
        form.bButtonClick();
        EXPECT_EQ(form.outcomes,
                  Outcomes{"Asked " + form.Text(TextControl::edRiver) + " " + std::to_string(question)});

        const std::string expected = tavrino::testing::VocabularyRecord(ShownRiver()).MouthRiver;
        // Odd questions are answered right, so after question 3 the count is 2 and at the end it
        // is 8.
        const bool right = question % 2 == 1;
        correct += right ? 1 : 0;
        // Drops the report of the question just asked, so that only what the answer causes is
        // compared.
        form.outcomes.clear();
        form.judgements.clear();
        // The symbol may change between judgements; the report carries the text that the field got.
        form.decimalSymbol = question % 4 < 2 ? "," : ".";
        Answer(right ? expected : "M");
        // The report gives the rate as a whole number of hundredths of a percent. Multiplying
        // first keeps the digits: 10000 * 2 / 3 is 6666, while 2 / 3 alone would be 0.
        Outcomes judged{std::string("Judged ") + (right ? "right " : "wrong ") + expected + " " +
                        std::to_string(correct) + " " + std::to_string(10000 * correct / question)};
        // The last answer reports twice, the judgement first and then the end of the quiz.
        if (question == 15)
            judged.push_back("Finished, 1 box shown");
        EXPECT_EQ(form.outcomes, judged);
        ASSERT_EQ(form.judgements.size(), 1u);
        EXPECT_EQ(form.judgements[0].Eval, right ? "Richteg!" : "Falsch! Richteg = " + expected);
        // The reported text must be the very text in the field, including the decimal symbol in
        // force at that moment.
        EXPECT_EQ(form.judgements[0].Eval, form.Text(TextControl::edEval));
        EXPECT_EQ(form.judgements[0].Success, form.Text(TextControl::edSuccess));
    }
    // Neither a click on the finished quiz nor the start of a new one reports anything.
    form.outcomes.clear();
    form.bButtonClick();
    EXPECT_TRUE(form.outcomes.empty()) << form.outcomes.front();
    form.mQuizNewClick();
    EXPECT_TRUE(form.outcomes.empty()) << form.outcomes.front();
}
