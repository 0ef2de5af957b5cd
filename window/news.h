// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/controls.h"
#include "quiz/reports.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace Ui {
class TfTavrino;
}

namespace tavrino {

// What a screen reader is told of the quiz, in the window's own words as they stand when it is told: the
// title, the labels beside the fields, the button's caption and the answer modes' items. The reports of a
// press of the button make one line; a new quiz and a menu choice make one each.
class News : public QuizReports {
public:
    // Reads the window's controls only when it makes news, so they may be set up after this.
    explicit News(const Ui::TfTavrino& ui);

    void QuestionAsked(const std::string& river, int32_t number) override;
    void AnswerJudged(const Judgement& judgement) override;
    void QuizFinished() override;
    // The menu's choices are heard from the window's slots, the ones that change nothing too.
    void QuestionKindChosen(int32_t) override {}
    void AnswerModeChosen(MenuItem) override {}

    // Forgets what the last press reported.
    void PressBegins();
    // The judgement of the press under way, once: a box that follows it is heard after it.
    std::optional<QString> TakeJudgement();
    // What the press did, empty if nothing: the question asked, or the judgement with the count and the
    // rate, and the button's new caption.
    QString OfPress() const;
    // Where the quiz stands after a choice in menu `owner`: the title, and after a choice of mode the mode
    // that holds, the ticked item `mode` of "Äntwerten".
    QString OfChoice(Menu owner, MenuItem mode) const;
    // A new quiz is ready: what it asks, and the button that starts it.
    QString OfNewQuiz() const;

private:
    const Ui::TfTavrino& controls;
    // What the quiz reported of the press under way; spoken once the press is over, but for a judgement that
    // the end-of-quiz box follows, which is spoken as the box opens.
    std::optional<QString> asked;
    std::optional<QString> judged;
    bool finished = false;
};

} // namespace tavrino
