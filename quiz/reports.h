// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/controls.h"

#include <cstdint>
#include <string>

namespace tavrino {

// A judged answer, with the texts it gave the fields.
struct Judgement {
    bool Right;
    std::string Expected;
    int32_t CorrectCount;
    int64_t RateHundredths;
    // As written to edEval and edSuccess.
    std::string Eval;
    std::string Success;
};

// What each step of the quiz did, which the controls alone cannot tell in order: the window speaks it, a test
// reads it. Each is sent once the step's writes to the controls are done. Strings are UTF-8.
class QuizReports {
public:
    virtual ~QuizReports() = default;

    // Question `number` asks about `river`, the text now in edRiver.
    virtual void QuestionAsked(const std::string& river, int32_t number) = 0;
    virtual void AnswerJudged(const Judgement& judgement) = 0;
    // The fifteenth answer is judged and the end-of-quiz box closed.
    virtual void QuizFinished() = 0;
    // Question kind `kind` is installed, its list offered if the answer mode offers one.
    virtual void QuestionKindChosen(int32_t kind) = 0;
    // The answer mode of `item`, mAnswers1 or mAnswers2, is installed.
    virtual void AnswerModeChosen(MenuItem item) = 0;
};

} // namespace tavrino
