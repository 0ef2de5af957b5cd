// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/form.h"
#include "window/news.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace Ui {
class TfTavrino;
}

namespace tavrino {

class Announcer;

// The quiz window: the controls of its description, with the quiz logic of TavrinoForm behind them.
class TfTavrino : public QMainWindow, public TavrinoForm {
    Q_OBJECT

public:
    explicit TfTavrino(QWidget* parent = nullptr);
    ~TfTavrino() override;

    void SetText(TextControl control, const std::string& text) override;
    std::string AnswerText() const override;
    void SetCaption(CaptionControl control, const std::string& caption) override;
    std::string ButtonCaption() const override;
    void SetMenuEnabled(Menu menu, bool enabled) override;
    bool Checked(MenuItem item) const override;
    void SetChecked(MenuItem item, bool checked) override;
    void SetFontColor(TextControl control, TColor color) override;
    void AddAnswer(const std::string& answer) override;
    void ClearAnswers() override;
    void ShowInformation(const std::string& caption, const std::string& message) override;
    void CloseWindow() override;
    std::string DecimalSymbol() const override;
    void QuestionAsked(const std::string& river, int32_t number) override;
    void AnswerJudged(const Judgement& judgement) override;
    void QuizFinished() override;
    void QuestionKindChosen(int32_t kind) override;
    void AnswerModeChosen(MenuItem item) override;

private slots:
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLook();
    QLineEdit* field(TextControl control) const;
    QAction* action(MenuItem item) const;
    QMenu* menu(Menu menu) const;
    // Undoes the toggle a checkable action gives itself when chosen, so only the handlers change ticks.
    void showKeptTicks();
    // Runs a handler of the quiz logic so that nothing it throws unwinds into Qt; false if a modal box of the
    // quiz kept it from running.
    bool runHandler(void (TavrinoForm::*handler)());
    // Runs the handler of an item of menu `owner`, unless that menu is greyed, and has the choice heard.
    void runItemHandler(Menu owner, void (TavrinoForm::*handler)());
    // Keeps what a screen reader reads of the window and the button as they stand: before a quiz, what it
    // asks and how it begins; during one, the question, the count and the rate.
    void describeState();

    std::unique_ptr<Ui::TfTavrino> ui;
    // The ticks as the handlers last set them, indexed by MenuItem.
    std::array<bool, MenuItems.size()> ticks{};
    // Reads ui's controls, so it is declared after ui: made after it, gone before it.
    News news;
    Announcer* announcer = nullptr;
};

} // namespace tavrino
