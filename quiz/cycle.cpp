// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"

#include "data/vocabulary.h"
#include "quiz/judge.h"
#include "quiz/random.h"
#include "quiz/rate.h"

#include <string>

namespace tavrino {

namespace {

const std::string StartCaption = "Start";
const std::string AnswerCaption = "Äntwert";
const std::string NextCaption = "Nächst Fro";
const std::string FinishedCaption = "Fäerdech";

} // namespace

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
    SetText(TextControl::edRiver, std::string(Rivers[RiverIndex]));
    SetCaption(CaptionControl::bButton, AnswerCaption);
}

void TavrinoForm::JudgeAnswer() {
    // Only a question of this quiz can be judged, and the rate needs at least one.
    if (QuestionCount < 1 || QuestionCount > AskedRivers)
        return;
    const std::string answer = AnswerText();
    const std::string expected = ExpectedAnswer(QuizKind, LuxRivers[RiverIndex]);
    if (IsRightAnswer(QuizKind, answer, expected)) {
        ++CorrectCount;
        SetText(TextControl::edCorrect, std::to_string(CorrectCount));
        SetFontColor(TextControl::edEval, clLime);
        SetText(TextControl::edEval, "Richteg!");
    } else {
        SetFontColor(TextControl::edEval, clRed);
        SetText(TextControl::edEval, "Falsch! Richteg = " + expected);
    }
    const int64_t rate = RateHundredths(CorrectCount, QuestionCount);
    SetFontColor(TextControl::edSuccess, RateColor(rate));
    SetText(TextControl::edSuccess, RateText(rate, DecimalSymbol()));
    if (QuestionCount < AskedRivers)
        SetCaption(CaptionControl::bButton, NextCaption);
    if (QuestionCount >= AskedRivers && ButtonCaption() == AnswerCaption) {
        ShowInformation("Tavrino", "De Quiz ass elo fäerdech");
        SetCaption(CaptionControl::bButton, FinishedCaption);
    }
}

} // namespace tavrino
