// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/one-based.h"
#include "data/river-records.h"
#include "data/vocabulary.h"
#include "quiz/controls.h"
#include "quiz/reports.h"

#include <cstdint>

namespace tavrino {

using TRiversUsed = OneBased<bool, AskedRivers>;

// The quiz window without its toolkit: the quiz state and the logic of every handler, over the
// control operations that the real window (or a test's in-memory one) implements, to which it reports what
// each step did.
class TavrinoForm : public TavrinoControls, public QuizReports {
public:
    TavrinoForm(const TavrinoForm&) = delete;
    TavrinoForm& operator=(const TavrinoForm&) = delete;
    ~TavrinoForm() override;

    void FormCreate();
    void mQuizNewClick();
    void mQuizExitClick();
    void mQuestions1Click();
    void mQuestions2Click();
    void mQuestions3Click();
    void mQuestions4Click();
    void mQuestions5Click();
    void mAnswers1Click();
    void mAnswers2Click();
    void bButtonClick();

    int32_t QuizKind = 0;
    int32_t RiverIndex = 0;
    int32_t QuestionCount = 0;
    int32_t CorrectCount = 0;
    TLuxRivers LuxRivers;
    TRiversUsed RiversUsed;

protected:
    // Makes this the one window that fTavrino designates, before anything else of it is built.
    TavrinoForm();

private:
    void ChooseQuestionKind(int32_t kind);
    void AskQuestion();
    void JudgeAnswer();
};

// The one window; set from the start of its construction, empty again once it is gone.
extern TavrinoForm* fTavrino;

// Starts a new quiz on fTavrino's controls.
void ResetQuiz(int32_t& QuestionCount, int32_t& CorrectCount, TRiversUsed& RiversUsed);
// Installs question kind Kind on fTavrino's controls: answer list, title and label.
void SetQuiz(int32_t Kind);

} // namespace tavrino
