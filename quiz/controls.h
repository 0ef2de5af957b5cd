// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrino {

// Colours in $BBGGRR notation: blue in the high byte, red in the low one.
using TColor = uint32_t;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
// The control's own default text colour, not an RGB value.
inline constexpr TColor clDefault = 0x20000000;

// Beside each enum, all its values in order: a value's number is its place in the list, and the list's size
// sizes whatever the enum indexes.

// Controls whose text the quiz sets.
enum class TextControl { edRiver, cbAnswer, edEval, edQuestion, edCorrect, edSuccess };
inline constexpr std::array TextControls{TextControl::edRiver,   TextControl::cbAnswer,
                                         TextControl::edEval,    TextControl::edQuestion,
                                         TextControl::edCorrect, TextControl::edSuccess};
// Controls with a caption.
enum class CaptionControl { Title, edQuiz, bButton };
inline constexpr std::array CaptionControls{CaptionControl::Title, CaptionControl::edQuiz,
                                            CaptionControl::bButton};
// Top-level menus the quiz greys while a quiz runs.
enum class Menu { mQuestions, mAnswers };
inline constexpr std::array Menus{Menu::mQuestions, Menu::mAnswers};
// Menu items whose tick holds the question kind and the answer mode.
enum class MenuItem { mQuestions1, mQuestions2, mQuestions3, mQuestions4, mQuestions5, mAnswers1, mAnswers2 };
inline constexpr std::array MenuItems{MenuItem::mQuestions1, MenuItem::mQuestions2, MenuItem::mQuestions3,
                                      MenuItem::mQuestions4, MenuItem::mQuestions5, MenuItem::mAnswers1,
                                      MenuItem::mAnswers2};

namespace detail {
template <typename Enum, std::size_t Count> constexpr bool InOrder(const std::array<Enum, Count>& values) {
    for (std::size_t place = 0; place < Count; ++place)
        if (static_cast<std::size_t>(values[place]) != place)
            return false;
    return true;
}
} // namespace detail
static_assert(detail::InOrder(TextControls) && detail::InOrder(CaptionControls) && detail::InOrder(Menus) &&
              detail::InOrder(MenuItems));

// Every operation the quiz logic performs on the window, and nothing else. Strings are UTF-8.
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
};

} // namespace tavrino
