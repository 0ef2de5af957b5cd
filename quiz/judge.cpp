// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/judge.h"

namespace tavrino {

std::string ExpectedAnswer(int32_t Kind, const TLuxRiver& river) {
    switch (Kind) {
    case 1:
        return river.SourceCountry;
    case 2:
        return river.SourcePlace;
    case 3:
        return river.MouthCountry;
    case 4:
        return river.MouthPlace;
    case 5:
        return river.MouthRiver;
    default:
        return {};
    }
}

bool IsRightAnswer(int32_t Kind, const std::string& answer, const std::string& expected) {
    if (answer == expected)
        return true;
    const bool countryKind = Kind == 1 || Kind == 3;
    return countryKind && answer.size() == 1 && !expected.empty() && answer[0] == expected[0];
}

} // namespace tavrino
