// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"

#include "data/rivers.h"
#include "quiz/button-captions.h"
#include "quiz/question-kinds.h"
#include "quiz/random.h"

#include <exception>
#include <stdexcept>

namespace tavrino {

// Prepares a quiz and installs a question kind on the window. ResetQuiz and SetQuiz are free
// functions that reach the controls through fTavrino, so a TavrinoForm has to exist before either
// runs. FormCreate loads the rivers, then calls both; mQuizNewClick calls ResetQuiz alone, which
// keeps the current kind and its answer list.
TavrinoForm* fTavrino = nullptr;

namespace {

// The shared procedures act on the one window, which exists whenever a handler runs.
TavrinoForm& Window() {
    if (fTavrino == nullptr)
        throw std::logic_error("the quiz window does not exist");
    return *fTavrino;
}

} // namespace

TavrinoForm::TavrinoForm() {
    fTavrino = this;
}

TavrinoForm::~TavrinoForm() {
    // If a later window has taken over the pointer, destroying this one leaves it alone.
    if (fTavrino == this)
        fTavrino = nullptr;
}

void TavrinoForm::FormCreate() {
    // A missing data file still leaves a quiz of kind 5, ready and seeded, behind the report.
    std::exception_ptr readFailure;
    try {
        ReadRivers(LuxRivers);
    } catch (...) {
        readFailure = std::current_exception();
    }
    QuizKind = 5;
    SetQuiz(QuizKind);
    ResetQuiz(QuestionCount, CorrectCount, RiversUsed);
    QuizRandom().seed(TickCount());
    if (readFailure)
        std::rethrow_exception(readFailure);
}

void TavrinoForm::mQuizNewClick() {
    ResetQuiz(QuestionCount, CorrectCount, RiversUsed);
}

void TavrinoForm::mQuizExitClick() {
    CloseWindow();
}

void ResetQuiz(int32_t& QuestionCount, int32_t& CorrectCount, TRiversUsed& RiversUsed) {
    TavrinoForm& window = Window();
    QuestionCount = 0;
    CorrectCount = 0;
    // AskQuestion redraws until it meets an unused river, so with every flag left true its loop
    // would never end.
    for (bool& used : RiversUsed)
        used = false;
    for (TextControl field : TextControls)
        window.SetText(field, "");
    window.SetMenuEnabled(Menu::mQuestions, true);
    window.SetMenuEnabled(Menu::mAnswers, true);
    // This caption makes the next button click ask a question instead of judging, and lock both
    // menus again.
    window.SetCaption(CaptionControl::bButton, StartCaption);
}

void SetQuiz(int32_t Kind) {
    TavrinoForm& window = Window();
    // Cleared before the kind is checked: an unknown kind leaves an empty list under the old title
    // and label.
    window.ClearAnswers();
    const QuestionKind* kind = KindNumbered(Kind);
    if (kind == nullptr)
        return;
    if (window.Checked(MenuItem::mAnswers1))
        for (std::string_view candidate : FieldOf(kind->Asked).Vocabulary)
            window.AddAnswer(std::string(candidate));
    window.SetCaption(CaptionControl::Title, "D'Flëss zu Lëtzebuerg: " + std::string(QuizTitles[Kind]));
    window.SetCaption(CaptionControl::edQuiz, std::string(QuizLabels[Kind]));
}

} // namespace tavrino
