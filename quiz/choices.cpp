// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"

#include <array>
#include <span>

namespace tavrino {

namespace {

// Ticks `on` and unticks the other items of its menu; false when `on` was ticked already, and then nothing
// changes.
bool MoveTick(TavrinoControls& controls, MenuItem on, std::span<const MenuItem> menu) {
    if (controls.Checked(on))
        return false;
    controls.SetChecked(on, true);
    for (MenuItem other : menu)
        if (other != on)
            controls.SetChecked(other, false);
    return true;
}

constexpr std::array QuestionMenu = {MenuItem::mQuestions1, MenuItem::mQuestions2, MenuItem::mQuestions3,
                                     MenuItem::mQuestions4, MenuItem::mQuestions5};
constexpr std::array AnswerMenu = {MenuItem::mAnswers1, MenuItem::mAnswers2};

} // namespace

void TavrinoForm::mQuestions1Click() {
    ChooseQuestionKind(1);
}
void TavrinoForm::mQuestions2Click() {
    ChooseQuestionKind(2);
}
void TavrinoForm::mQuestions3Click() {
    ChooseQuestionKind(3);
}
void TavrinoForm::mQuestions4Click() {
    ChooseQuestionKind(4);
}
void TavrinoForm::mQuestions5Click() {
    ChooseQuestionKind(5);
}

void TavrinoForm::ChooseQuestionKind(int32_t kind) {
    if (!MoveTick(*this, QuestionMenu.at(static_cast<std::size_t>(kind - 1)), QuestionMenu))
        return;
    QuizKind = kind;
    SetQuiz(kind);
}

void TavrinoForm::mAnswers1Click() {
    if (MoveTick(*this, MenuItem::mAnswers1, AnswerMenu))
        SetQuiz(QuizKind);
}

void TavrinoForm::mAnswers2Click() {
    if (MoveTick(*this, MenuItem::mAnswers2, AnswerMenu))
        ClearAnswers();
}

} // namespace tavrino
