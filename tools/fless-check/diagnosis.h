// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flesscheck {

// What the quiz does with a question whose expected answer the file leaves empty.
inline constexpr std::string_view OnlyAnEmptyAnswer = "only an empty answer is judged right";

// Whose reading of the file a finding's claims about the quiz hold for: the quiz's as it stands, or the
// mended one, where the lines above the value have been set right.
enum class Reading { Quiz, Mended };

// A claim about what the quiz does, for the reading it holds for.
std::string Claim(Reading reading, std::string_view claim);

// Each returns nothing when the quiz accepts the line, or else what is wrong with it: the value as stored,
// the likely reason and the nearest vocabulary entry where there is one.

// Whether the quiz takes a place line, or a "flows into" line, as it stands: when it does, DiagnosePlace or
// DiagnoseMouthRiver returns nothing. Cheaper than either, for the many lines that are right.
bool IsPlace(std::string_view line);
bool IsRiver(std::string_view line);

struct Likeness;

// A place line (source or mouth): must be one of the built-in places. `likeness`, the line's LooksLike when
// it is at hand, saves looking for the nearest name again.
std::optional<std::string> DiagnosePlace(std::string_view line, Reading reading = Reading::Quiz,
                                         const Likeness* likeness = nullptr);

// A "flows into" line: must be one of the built-in rivers.
std::optional<std::string> DiagnoseMouthRiver(std::string_view line, Reading reading = Reading::Quiz,
                                              const Likeness* likeness = nullptr);

// A country line: must be a one-letter code alone on the line.
std::optional<std::string> DiagnoseCountry(std::string_view line, Reading reading = Reading::Quiz);

// The first line of record `record`: should be the built-in river of that position.
std::optional<std::string> DiagnoseRiverName(std::string_view line, int record,
                                             Reading reading = Reading::Quiz);

// The kinds of value a line seems to be meant as, once blanks, case, a byte-order mark or Latin-1 are
// undone and a likely misspelling allowed; none for an empty line or one that looks like nothing.
struct Likeness {
    bool Place = false;
    bool Country = false;
    std::optional<std::string_view> River; // the river of the vocabulary it is nearest to
    bool Exact = false;                    // the line as it stands is such a name, or a country code
    // The nearest place and river to the line, cleaned, once they have been looked for.
    std::optional<std::optional<std::string_view>> NearestPlace;
    std::optional<std::optional<std::string_view>> NearestRiver;
};
Likeness LooksLike(std::string_view line);

} // namespace flesscheck
