// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/io-errors.h"
#include "data/vocabulary.h"
#include "quiz/form.h"

#include <string>
#include <vector>

namespace tavrino {

// Per question kind 1..5, at index kind - 1: its menu handler, its menu item and the record field it asks.
inline constexpr void (TavrinoForm::*QuestionHandlers[])() = {
    &TavrinoForm::mQuestions1Click, &TavrinoForm::mQuestions2Click, &TavrinoForm::mQuestions3Click,
    &TavrinoForm::mQuestions4Click, &TavrinoForm::mQuestions5Click};
inline constexpr MenuItem QuestionItems[] = {MenuItem::mQuestions1, MenuItem::mQuestions2,
                                             MenuItem::mQuestions3, MenuItem::mQuestions4,
                                             MenuItem::mQuestions5};
inline constexpr std::string TLuxRiver::*AskedFields[] = {&TLuxRiver::SourceCountry, &TLuxRiver::SourcePlace,
                                                          &TLuxRiver::MouthCountry, &TLuxRiver::MouthPlace,
                                                          &TLuxRiver::MouthRiver};

template <typename Table> std::vector<std::string> Names(const Table& table) {
    return {table.begin(), table.end()};
}

// The answer list that kind offers in choosing mode.
inline const std::vector<std::string>& Candidates(int kind) {
    static const std::vector<std::string> countries = Names(Countries), places = Names(Places),
                                          rivers = Names(Rivers);
    if (kind == 1 || kind == 3)
        return countries;
    if (kind == 2 || kind == 4)
        return places;
    return rivers;
}

} // namespace tavrino
