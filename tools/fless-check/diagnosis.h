// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-records.h"
#include "data/vocabulary.h"
#include "tools/fless-check/message.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace flesscheck {

// What the quiz does with a question whose expected answer the file leaves empty.
inline constexpr std::string_view OnlyAnEmptyAnswer = Message("only an empty answer is judged right");

// Whose reading of the file a finding's claims about the quiz hold for: the quiz's as it stands, or the
// mended one, where the lines above the value have been set right.
enum class Reading { Quiz, Mended };

// A claim about what the quiz does, for the reading it holds for.
std::string Claim(Reading reading, std::string_view claim);

// Each returns nothing when the quiz accepts the line, or else what is wrong with it: the value as stored,
// the likely reason and the nearest vocabulary entry where there is one.

// What a line is byte for byte: a place or river of the vocabulary, or a country code. A line that is one
// is what the quiz takes in a field of its kind: DiagnosePlace, DiagnoseCountry or DiagnoseMouthRiver
// returns nothing for it. Looked up once for each line, which is then asked about many times.
struct Word {
    tavrino::FieldValue Value;
    int River = 0; // the river's number, for a river
};

// Every place, river and country code of the vocabulary, filed by a hash of a text's length and its first
// and last bytes, which tells nearly all of them apart: a text is found, or found to be none of them, in a
// step or two. The vocabulary's names and codes are all different, so each is one kind of value.
class WordTable {
public:
    WordTable();

    std::optional<Word> Find(std::string_view text) const {
        if (text.empty())
            return std::nullopt;
        for (std::size_t i = Hash(text);; i = (i + 1) % entries_.size()) {
            const Entry& entry = entries_[i];
            if (entry.Name == text)
                return entry.Meaning;
            if (entry.Name.empty())
                return std::nullopt;
        }
    }

private:
    struct Entry {
        std::string_view Name;
        Word Meaning{};
    };

    static std::size_t Hash(std::string_view text) {
        const auto first = static_cast<unsigned char>(text.front());
        const auto last = static_cast<unsigned char>(text.back());
        return (text.size() * 37 + first * 5 + last) % std::tuple_size_v<decltype(entries_)>;
    }
    void Add(std::string_view name, Word word);

    // Far more entries than names, so that a text that is none of them mostly meets a free one at once.
    std::array<Entry, 256> entries_{};
};

// Here, so that a caller inlines it: every line is looked up.
inline std::optional<Word> ExactWord(std::string_view line) {
    static const WordTable table;
    return table.Find(line);
}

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

// Per river asked about, the record whose first line names it, or 0 when none does: it tells records in the
// wrong order from shifted ones.
using RecordsOfRivers = std::array<int, tavrino::AskedRivers + 2>;

// The first line of record `record`: should be the built-in river of that position.
std::optional<std::string> DiagnoseRiverName(std::string_view line, int record,
                                             Reading reading = Reading::Quiz,
                                             const RecordsOfRivers& recordOf = {});

// "L, B, F or D": the country codes a country line may hold.
std::string AnyCountryCode();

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
