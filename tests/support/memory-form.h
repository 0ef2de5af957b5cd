// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/form.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

// The window's controls kept in memory, so the quiz logic runs without a display. Starts as the window
// description does: "Mündung (Floss)" and "Auswielen" ticked, both menus enabled, every field empty.
class MemoryForm : public TavrinoForm {
public:
    // One end-of-quiz box, with what the window showed while it was open.
    struct InformationBox {
        std::string caption;
        std::string message;
        std::string buttonCaption;
        std::string eval;
        std::string success;
    };

    MemoryForm() {
        checks[index(MenuItem::mQuestions5)] = true;
        checks[index(MenuItem::mAnswers1)] = true;
        menusEnabled.fill(true);
        colors.fill(clDefault);
    }

    // The player types into the answer box, or picks entry i of its list.
    void Type(const std::string& answer) { texts[index(TextControl::cbAnswer)] = answer; }
    void Pick(std::size_t i) { Type(answers.at(i)); }

    const std::string& Text(TextControl control) const { return texts[index(control)]; }
    const std::string& Caption(CaptionControl control) const { return captions[index(control)]; }
    TColor FontColor(TextControl control) const { return colors[index(control)]; }
    bool MenuEnabled(Menu menu) const { return menusEnabled[index(menu)]; }

    void SetText(TextControl control, const std::string& text) override {
        record("SetText", name(control), text);
        texts[index(control)] = text;
    }
    std::string AnswerText() const override { return Text(TextControl::cbAnswer); }
    void SetCaption(CaptionControl control, const std::string& caption) override {
        record("SetCaption", name(control), caption);
        captions[index(control)] = caption;
    }
    std::string ButtonCaption() const override { return Caption(CaptionControl::bButton); }
    void SetMenuEnabled(Menu menu, bool enabled) override {
        record("SetMenuEnabled", menu == Menu::mQuestions ? "mQuestions" : "mAnswers",
               enabled ? "true" : "false");
        menusEnabled[index(menu)] = enabled;
    }
    bool Checked(MenuItem item) const override { return checks[index(item)]; }
    void SetChecked(MenuItem item, bool checked) override {
        record("SetChecked", name(item), checked ? "true" : "false");
        checks[index(item)] = checked;
    }
    void SetFontColor(TextControl control, TColor color) override {
        if (logOperations)
            record("SetFontColor", name(control), std::to_string(color));
        colors[index(control)] = color;
    }
    void AddAnswer(const std::string& answer) override {
        record("AddAnswer", "cbAnswer", answer);
        answers.push_back(answer);
    }
    void ClearAnswers() override {
        record("ClearAnswers", "cbAnswer", "");
        answers.clear();
        texts[index(TextControl::cbAnswer)].clear();
    }
    void ShowInformation(const std::string& caption, const std::string& message) override {
        record("ShowInformation", caption, message);
        boxes.push_back(
            {caption, message, ButtonCaption(), Text(TextControl::edEval), Text(TextControl::edSuccess)});
    }
    void CloseWindow() override {
        record("CloseWindow", "fTavrino", "");
        ++closeRequests;
    }
    std::string DecimalSymbol() const override { return decimalSymbol; }
    void QuestionAsked(const std::string& river, int32_t number) override {
        report("Asked " + river + " " + std::to_string(number));
    }
    void AnswerJudged(const Judgement& judgement) override {
        report(std::string("Judged ") + (judgement.Right ? "right " : "wrong ") + judgement.Expected + " " +
               std::to_string(judgement.CorrectCount) + " " + std::to_string(judgement.RateHundredths));
        if (logOperations)
            judgements.push_back(judgement);
    }
    void QuizFinished() override { report("Finished, " + std::to_string(boxes.size()) + " box shown"); }
    void QuestionKindChosen(int32_t kind) override { reportChoice("Kind " + std::to_string(kind)); }
    void AnswerModeChosen(MenuItem item) override { reportChoice(std::string("Mode ") + name(item)); }

    std::vector<std::string> answers;
    std::vector<InformationBox> boxes;
    int closeRequests = 0;
    std::string decimalSymbol = ",";

    // Every change made through the control operations, as "Operation control value", when asked for;
    // off by default so that timing runs measure the logic, not the log.
    bool logOperations = false;
    std::vector<std::string> operations;
    // What the logic reported it did, as "Outcome values", in the same way.
    std::vector<std::string> outcomes;
    // And each judgement whole.
    std::vector<Judgement> judgements;

private:
    template <typename Enum> static constexpr std::size_t index(Enum value) {
        return static_cast<std::size_t>(value);
    }
    static const char* name(TextControl control) {
        static constexpr std::array<const char*, TextControls.size()> names{
            "edRiver", "cbAnswer", "edEval", "edQuestion", "edCorrect", "edSuccess"};
        return names[index(control)];
    }
    static const char* name(CaptionControl control) {
        static constexpr std::array<const char*, CaptionControls.size()> names{"Title", "edQuiz", "bButton"};
        return names[index(control)];
    }
    static const char* name(MenuItem item) {
        static constexpr std::array<const char*, MenuItems.size()> names{
            "mQuestions1", "mQuestions2", "mQuestions3", "mQuestions4",
            "mQuestions5", "mAnswers1",   "mAnswers2"};
        return names[index(item)];
    }
    void record(std::string_view operation, std::string_view control, std::string_view value) {
        if (logOperations)
            operations.push_back(std::string(operation) + " " + std::string(control) + " " +
                                 std::string(value));
    }

    void report(const std::string& outcome) {
        if (logOperations)
            outcomes.push_back(outcome);
    }
    // A choice with the title and the size of the list it left, which show that it came once they were set.
    void reportChoice(const std::string& choice) {
        report(choice + " chosen, " + Caption(CaptionControl::Title) + ", list of " +
               std::to_string(answers.size()));
    }

    std::array<std::string, TextControls.size()> texts;
    std::array<std::string, CaptionControls.size()> captions;
    std::array<bool, Menus.size()> menusEnabled{};
    std::array<bool, MenuItems.size()> checks{};
    std::array<TColor, TextControls.size()> colors{};
};

} // namespace tavrino
