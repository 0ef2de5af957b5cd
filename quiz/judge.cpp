// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/judge.h"

#include "quiz/question-kinds.h"

namespace tavrino {

// Judges an answer against the one field of the river record that the question kind selects
// through a member pointer. The text found here is what the other two functions take as expected.
std::string ExpectedAnswer(int32_t Kind, const TLuxRiver& river) {
    const QuestionKind* kind = KindNumbered(Kind);
    return kind != nullptr ? river.*FieldOf(kind->Asked).Member : std::string();
}

bool IsRightAnswer(int32_t Kind, const std::string& answer, const std::string& expected) {
    if (answer == expected)
        return true;
    const QuestionKind* kind = KindNumbered(Kind);
    const bool countryKind = kind != nullptr && FieldOf(kind->Asked).Value == FieldValue::Country;
    // One byte is compared, case included: for "Belsch", "B" passes but "b" and "Be" do not.
    return countryKind && answer.size() == 1 && !expected.empty() && answer[0] == expected[0];
}

std::string JudgementText(bool right, const std::string& expected) {
    return right ? "Richteg!" : "Falsch! Richteg = " + expected;
}

} // namespace tavrino
