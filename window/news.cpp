// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/news.h"

#include "ui_tavrino.h"
#include "window/lettering.h"

#include <QStringList>

#include <utility>

namespace tavrino {

News::News(const Ui::TfTavrino& ui) : controls(ui) {}

void News::QuestionAsked(const std::string& river, int32_t number) {
    QStringList news;
    // The question kind opens each quiz.
    if (number == 1)
        news << controls.Title->text();
    news << controls.Label1->text() + ' ' + QString::fromStdString(river)
         << controls.Label2->text() + ' ' + QString::number(number);
    asked = news.join(", ");
}

void News::AnswerJudged(const Judgement& judgement) {
    // As the field shows it, so that a screen reader is not handed megabytes either.
    QStringList news{ShownText(judgement.Eval, TextRoom(controls.edEval))};
    // The count is not shown until the first right answer.
    if (judgement.CorrectCount > 0)
        news << controls.Label3->text() + ' ' + QString::number(judgement.CorrectCount);
    news << controls.Label4->text() + ' ' + QString::fromStdString(judgement.Success);
    judged = news.join(", ");
}

void News::QuizFinished() {
    finished = true;
}

void News::PressBegins() {
    asked.reset();
    judged.reset();
    finished = false;
}

std::optional<QString> News::TakeJudgement() {
    return std::exchange(judged, std::nullopt);
}

QString News::OfPress() const {
    QStringList news;
    if (asked)
        news << *asked;
    if (judged)
        news << *judged;
    // Once the box has closed, the focus comes back to the button, and a screen reader reads its caption
    // then.
    if ((asked || judged) && !finished)
        news << controls.bButton->text();
    return news.join(", ");
}

QString News::OfChoice(Menu owner, MenuItem mode) const {
    QString news = controls.Title->text();
    if (owner == Menu::mAnswers)
        news += ", " + (mode == MenuItem::mAnswers1 ? controls.mAnswers1 : controls.mAnswers2)->text();
    return news;
}

QString News::OfNewQuiz() const {
    return controls.Title->text() + ", " + controls.bButton->text();
}

} // namespace tavrino
