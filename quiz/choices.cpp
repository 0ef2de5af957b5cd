#include "quiz/form.h"

namespace tavrino {

namespace {

MenuItem QuestionItem(int32_t kind) {
    static constexpr MenuItem items[] = {MenuItem::mQuestions1, MenuItem::mQuestions2, MenuItem::mQuestions3,
                                         MenuItem::mQuestions4, MenuItem::mQuestions5};
    return items[kind - 1];
}

// Ticks `on` and unticks `off`; false when `on` was ticked already, and then nothing changes.
bool MoveTick(TavrinoControls& controls, MenuItem on, MenuItem off) {
    if (controls.Checked(on))
        return false;
    controls.SetChecked(on, true);
    controls.SetChecked(off, false);
    return true;
}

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
    if (Checked(QuestionItem(kind)))
        return;
    SetChecked(QuestionItem(kind), true);
    for (int32_t other = 1; other <= 5; ++other)
        if (other != kind)
            SetChecked(QuestionItem(other), false);
    QuizKind = kind;
    SetQuiz(kind);
}

void TavrinoForm::mAnswers1Click() {
    if (MoveTick(*this, MenuItem::mAnswers1, MenuItem::mAnswers2))
        SetQuiz(QuizKind);
}

void TavrinoForm::mAnswers2Click() {
    if (MoveTick(*this, MenuItem::mAnswers2, MenuItem::mAnswers1))
        ClearAnswers();
}

} // namespace tavrino
