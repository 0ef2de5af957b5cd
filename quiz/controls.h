// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrino {

// Colours in $BBGGRR notation: blue in the high byte, red in the low one.
using TColor = uint32_t;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
// The control's own default text colour, not an RGB value.
inline constexpr TColor clDefault = 0x20000000;

// Controls whose text the quiz sets.
enum class TextControl { edRiver, cbAnswer, edEval, edQuestion, edCorrect, edSuccess };
inline constexpr std::array TextControls{TextControl::edRiver,   TextControl::cbAnswer,
                                         TextControl::edEval,    TextControl::edQuestion,
                                         TextControl::edCorrect, TextControl::edSuccess};
// Controls with a caption.
enum class CaptionControl { Title, edQuiz, bButton };
// Top-level menus the quiz greys while a quiz runs.
enum class Menu { mQuestions, mAnswers };
// Menu items whose tick holds the question kind and the answer mode.
enum class MenuItem { mQuestions1, mQuestions2, mQuestions3, mQuestions4, mQuestions5, mAnswers1, mAnswers2 };

// A judged answer.
struct Judgement {
    bool Right;
    std::string Expected;
    int32_t CorrectCount;
    int64_t RateHundredths;
};

// Every operation the quiz logic performs on the window, and nothing else, and what each of its steps did,
// which the controls alone cannot tell in order. Strings are UTF-8.
class TavrinoControls {
public:
    virtual ~TavrinoControls() = default;

    // Replaces the whole text; for cbAnswer only the typed text, never the list.
    virtual void SetText(TextControl control, const std::string& text) = 0;
    // cbAnswer's text exactly as typed or picked.
    virtual std::string AnswerText() const = 0;
    virtual void SetCaption(CaptionControl control, const std::string& caption) = 0;
    virtual std::string ButtonCaption() const = 0;
    // Greys or restores a menu-bar entry, and with it its items, whose ticks stay as they are.
    virtual void SetMenuEnabled(Menu menu, bool enabled) = 0;
    virtual bool Checked(MenuItem item) const = 0;
    virtual void SetChecked(MenuItem item, bool checked) = 0;
    // Only edEval and edSuccess are coloured; the colour holds for present and later text.
    virtual void SetFontColor(TextControl control, TColor color) = 0;
    // Appends to cbAnswer's list; the typed text stays.
    virtual void AddAnswer(const std::string& answer) = 0;
    // Empties cbAnswer's list, then its typed text.
    virtual void ClearAnswers() = 0;
    // A modal information box with one OK button; returns once it is closed.
    virtual void ShowInformation(const std::string& caption, const std::string& message) = 0;
    virtual void CloseWindow() = 0;
    // The decimal symbol of the user's regional settings, asked each time it is needed.
    virtual std::string DecimalSymbol() const = 0;

    // Each once its writes to the controls are done: question `number` asks about `river`; an answer was
    // judged; the quiz is over and its box closed; a question kind or an answer mode was installed.
    virtual void Asked(const std::string& river, int32_t number) = 0;
    virtual void Judged(const Judgement& judgement) = 0;
    virtual void Finished() = 0;
    virtual void Chosen() = 0;
};

} // namespace tavrino
