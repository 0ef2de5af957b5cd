// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"

#include "data/vocabulary.h"
#include "quiz/button-captions.h"
#include "quiz/judge.h"
#include "quiz/random.h"
#include "quiz/rate.h"

#include <string>
#include <utility>

namespace tavrino {

void TavrinoForm::bButtonClick() {
    const std::string caption = ButtonCaption();
    // Judging once more after the end would count the fifteenth answer twice.
    if (caption == FinishedCaption)
        return;
    if (caption == StartCaption || caption == NextCaption)
        AskQuestion();
    else
        JudgeAnswer();
}

void TavrinoForm::AskQuestion() {
    if (ButtonCaption() == StartCaption) {
        SetMenuEnabled(Menu::mQuestions, false);
        SetMenuEnabled(Menu::mAnswers, false);
    }
    ++QuestionCount;
    // Past the last river no free index is left to draw.
    if (QuestionCount > AskedRivers)
        return;
    SetText(TextControl::edQuestion, std::to_string(QuestionCount));
    // A used river is drawn again rather than replaced by the next free one, so every order stays as likely.
    do
        RiverIndex = static_cast<int32_t>(DrawOneOf(QuizRandom(), AskedRivers)) + 1;
    while (RiversUsed[RiverIndex]);
    RiversUsed[RiverIndex] = true;
    const std::string river(Rivers[RiverIndex]);
    SetText(TextControl::edRiver, river);
    SetCaption(CaptionControl::bButton, AnswerCaption);
    QuestionAsked(river, QuestionCount);
}

void TavrinoForm::JudgeAnswer() {
    // Only a question of this quiz can be judged, and the rate needs at least one.
    if (QuestionCount < 1 || QuestionCount > AskedRivers)
        return;
    const std::string answer = AnswerText();
    const std::string expected = ExpectedAnswer(QuizKind, LuxRivers[RiverIndex]);
    const bool right = IsRightAnswer(QuizKind, answer, expected);
    if (right) {
        ++CorrectCount;
        SetText(TextControl::edCorrect, std::to_string(CorrectCount));
    }
    std::string eval = JudgementText(right, expected);
    SetFontColor(TextControl::edEval, right ? clLime : clRed);
    SetText(TextControl::edEval, eval);
    const int64_t rate = RateHundredths(CorrectCount, QuestionCount);
    SetFontColor(TextControl::edSuccess, RateColor(rate));
    std::string success = RateText(rate, DecimalSymbol());
    SetText(TextControl::edSuccess, success);
    if (QuestionCount < AskedRivers)
        SetCaption(CaptionControl::bButton, NextCaption);
    AnswerJudged({right, expected, CorrectCount, rate, std::move(eval), std::move(success)});
    if (QuestionCount >= AskedRivers && ButtonCaption() == AnswerCaption) {
        ShowInformation("Tavrino", "De Quiz ass elo fäerdech");
        SetCaption(CaptionControl::bButton, FinishedCaption);
        QuizFinished();
    }
}

} // namespace tavrino
