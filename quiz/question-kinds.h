// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/one-based.h"
#include "data/river-records.h"
#include "quiz/controls.h"

#include <cstdint>
#include <string_view>

namespace tavrino {

// Everything the quiz knows of a question kind.
struct QuestionKind {
    RiverField Asked; // the field of the record that holds the answer, and whose vocabulary is offered
    std::string_view Title;
    std::string_view Label; // shown beside the answer box
    MenuItem Item;          // the item of the menu "Froën" that chooses it
};

// Indexed by the kind's number, 1..5.
inline constexpr OneBased<QuestionKind, 5> QuestionKinds{{{
    {RiverField::SourceCountry, "Quell (Land)", "Quell", MenuItem::mQuestions1},
    {RiverField::SourcePlace, "Quell (Uertschaft)", "Quell", MenuItem::mQuestions2},
    {RiverField::MouthCountry, "Mündung (Land)", "Mündung", MenuItem::mQuestions3},
    {RiverField::MouthPlace, "Mündung (Uertschaft)", "Mündung", MenuItem::mQuestions4},
    {RiverField::MouthRiver, "Mündung (Floss)", "Mündung", MenuItem::mQuestions5},
}}};

// The kind numbered Kind; none outside 1..5.
constexpr const QuestionKind* KindNumbered(int32_t Kind) {
    return Kind >= 1 && Kind <= QuestionKinds.size() ? &QuestionKinds[Kind] : nullptr;
}

using TQuizes = OneBased<std::string_view, QuestionKinds.size()>;

namespace detail {
constexpr TQuizes Column(std::string_view QuestionKind::*part) {
    TQuizes column;
    for (int kind = 1; kind <= QuestionKinds.size(); ++kind)
        column[kind] = QuestionKinds[kind].*part;
    return column;
}
} // namespace detail

// By kind: its title, and the label beside the answer box.
inline constexpr TQuizes QuizTitles = detail::Column(&QuestionKind::Title);
inline constexpr TQuizes QuizLabels = detail::Column(&QuestionKind::Label);

} // namespace tavrino
