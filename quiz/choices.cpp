// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"

#include "quiz/question-kinds.h"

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
    // `menu` includes `on` itself, so the loop has to pass over it or the tick just set would be
    // lost.
    for (MenuItem other : menu)
        if (other != on)
            controls.SetChecked(other, false);
    return true;
}

// Built from QuestionKinds so that the items to untick follow that table; kinds count from 1 and
// the array from 0, so kind 5 lands in items[4].
constexpr auto QuestionMenu = [] {
    std::array<MenuItem, QuestionKinds.size()> items{};
    for (int kind = 1; kind <= QuestionKinds.size(); ++kind)
        items[static_cast<std::size_t>(kind - 1)] = QuestionKinds[kind].Item;
    return items;
}();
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
    // Picking the kind that is already ticked ends here, so SetQuiz is not called again for it.
    if (!MoveTick(*this, QuestionKinds[kind].Item, QuestionMenu))
        return;
    // Kept beyond this call because mAnswers1Click passes it to SetQuiz when the answer mode
    // changes.
    QuizKind = kind;
    SetQuiz(kind);
    QuestionKindChosen(kind);
}

void TavrinoForm::mAnswers1Click() {
    if (!MoveTick(*this, MenuItem::mAnswers1, AnswerMenu))
        return;
    SetQuiz(QuizKind);
    AnswerModeChosen(MenuItem::mAnswers1);
}

void TavrinoForm::mAnswers2Click() {
    if (!MoveTick(*this, MenuItem::mAnswers2, AnswerMenu))
        return;
    // Empties the answer list and the typed text but leaves QuizKind alone, so going back to
    // mAnswers1 sets the same kind.
    ClearAnswers();
    AnswerModeChosen(MenuItem::mAnswers2);
}

} // namespace tavrino
