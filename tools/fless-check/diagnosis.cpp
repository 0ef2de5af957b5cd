// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/diagnosis.h"

#include "data/riverparser.h"
#include "data/vocabulary.h"
#include "tools/fless-check/listing.h"
#include "tools/fless-check/namematch.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace flesscheck {

namespace {

using tavrino::Countries;
using tavrino::Places;
using tavrino::Rivers;

// The set is built on the first call and kept for the rest of the run, so a check that needs no
// diagnosis of a name does not pay for it. RiverSet and CountrySet work the same way.
const NameSet& PlaceSet() {
    static const NameSet set(Names(Places.begin(), Places.end()));
    return set;
}
const NameSet& RiverSet() {
    static const NameSet set(Names(Rivers.begin(), Rivers.end()));
    return set;
}
const NameSet& CountrySet() {
    static const NameSet set(Names(Countries.begin(), Countries.end()));
    return set;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Far longer than any name of the vocabulary, however padded: no slip of an editor.
constexpr std::size_t LongestSlip = 256;

// A value with what commonly goes wrong in an editor undone, and what that was. The text is the value
// itself, trimmed, unless it had to be read as Latin-1.
struct Cleaned {
    // Points into the line passed to Clean, so a Cleaned must not outlive that line.
    std::string_view trimmed;
    std::optional<std::string> converted;
    std::vector<std::string> reasons;

    // The result may point into this object's own string, so it holds only while the Cleaned stays
    // where it is. A converted text wins over the trimmed one.
    std::string_view Text() const { return converted ? std::string_view(*converted) : trimmed; }
};

// Gives the length in bytes of the one blank at the chosen end, or 0 when there is none. A length
// is needed because the no-break space takes two bytes in UTF-8, where a space or tab takes one.
std::size_t BlankAt(std::string_view text, bool atEnd) {
    for (std::string_view blank : {" ", "\t", "\xC2\xA0"})
        if (atEnd ? text.ends_with(blank) : text.starts_with(blank))
            return blank.size();
    return 0;
}

// The order matters: a byte-order mark hides the blanks behind it, so it goes first, and the bytes
// are examined only once both ends are trimmed. A mark, a space, "L" and a space come out as "L"
// with three reasons, in the order they were undone.
Cleaned Clean(std::string_view value) {
    Cleaned cleaned;
    if (value.starts_with(ByteOrderMark)) {
        value.remove_prefix(ByteOrderMark.size());
        cleaned.reasons.push_back("starts with a byte-order mark");
    }
    const std::size_t whole = value.size();
    // Takes off one blank a round and stops at 0, which an emptied text gives too. A value of
    // nothing but blanks is used up here, so it gets the reason for leading blanks alone.
    while (const std::size_t size = BlankAt(value, false))
        value.remove_prefix(size);
    if (value.size() != whole)
        cleaned.reasons.push_back("has a leading blank");
    const std::size_t trimmed = value.size();
    while (const std::size_t size = BlankAt(value, true))
        value.remove_suffix(size);
    if (value.size() != trimmed)
        cleaned.reasons.push_back("has a trailing blank");
    cleaned.trimmed = value;
    // Accents are looked at only in valid UTF-8 of at most LongestSlip bytes. When ComposedAccents
    // returns nothing, converted stays empty and Text() falls back on the trimmed value.
    if (!IsUtf8(value)) {
        cleaned.converted = Latin1ToUtf8(value);
        cleaned.reasons.push_back("has bytes that are not UTF-8 (probably Latin-1)");
    } else if (value.size() <= LongestSlip && (cleaned.converted = ComposedAccents(value)))
        cleaned.reasons.push_back("has its accents written as separate characters");
    return cleaned;
}

// What else a line is, when it is not what its field wants: a sign of shifted lines.
std::optional<std::string_view> OtherKind(std::string_view text) {
    if (PlaceSet().Exact(text))
        return "place";
    if (RiverSet().Exact(text))
        return "river";
    if (CountrySet().Exact(text))
        return "country";
    if (!tavrino::DecodeCountry(text).empty())
        return "country code";
    return std::nullopt;
}

std::string Not(std::string_view other, std::string_view wanted) {
    return "is a " + std::string(other) + ", not a " + std::string(wanted);
}

// The problem of a line that is nothing once its blanks and byte-order mark are gone.
std::string NothingLeft(std::string_view line, std::string_view wanted) {
    // Looks at the line as stored, since the cleaned text no longer shows whether a mark was
    // there. A mark followed by blanks is reported as a mark.
    if (line.starts_with(ByteOrderMark))
        return Shown(line) + " holds a byte-order mark and no " + std::string(wanted);
    return Shown(line) + " holds only blanks, no " + std::string(wanted);
}

// Goes from the surest explanation to the weakest: exact, empty, exact once cleaned, other case,
// another kind of value, nearest name. `nearest` has three states: unset means nobody has searched
// yet, so the search is made here; set but empty means a search found nothing; otherwise it holds
// the name found.
std::optional<std::string> DiagnoseName(std::string_view line, const NameSet& names, std::string_view kind,
                                        Reading reading,
                                        const std::optional<std::optional<std::string_view>>& nearest) {
    if (names.Exact(line))
        return std::nullopt;
    if (line.empty())
        return "empty line where a " + std::string(kind) + " belongs; " + Claim(reading, OnlyAnEmptyAnswer);
    Cleaned cleaned = Clean(line);
    const std::string shown = Shown(line);
    if (cleaned.Text().empty())
        return NothingLeft(line, kind);
    // An exact match here needs no reason of its own: the line itself did not match, so Clean
    // changed something and has already said what. Listed therefore gets at least one reason on
    // every path.
    auto match = names.Exact(cleaned.Text());
    if (!match && (match = names.IgnoringCase(cleaned.Text())))
        cleaned.reasons.push_back("differs in case");
    if (!match) {
        // A value of another kind gets no suggestion, because the line is probably in the wrong
        // place rather than misspelt.
        if (const auto other = OtherKind(cleaned.Text()))
            cleaned.reasons.push_back(Not(*other, kind));
        else {
            cleaned.reasons.push_back("is not a known " + std::string(kind));
            match = nearest ? *nearest : names.Nearest(cleaned.Text());
        }
    }
    std::string problem = shown + " " + Listed(cleaned.reasons);
    if (match)
        problem += "; did you mean " + Shown(*match) + "?";
    return problem;
}

// Relies on each country name in the vocabulary starting with its code letter, as the WordTable
// constructor does.
std::string CodeOf(std::string_view country) {
    return Shown(country.substr(0, 1)) + " (" + std::string(country) + ")";
}

} // namespace

std::string Claim(Reading reading, std::string_view claim) {
    return (reading == Reading::Mended ? "once the lines above are mended, " : "") + std::string(claim);
}

WordTable::WordTable() {
    for (std::string_view place : Places)
        Add(place, {tavrino::FieldValue::Place});
    // Rivers are numbered from 1, so the last index is size() itself. The number kept in the Word
    // is also that of the record meant for the river.
    for (int river = 1; river <= Rivers.size(); ++river)
        Add(Rivers[river], {tavrino::FieldValue::River, river});
    // Only the first letter is filed, so a country's full name is not found as an exact word.
    for (std::string_view country : Countries)
        Add(country.substr(0, 1), {tavrino::FieldValue::Country});
}

// Must step through the entries just as Find does, or a name put past a taken entry would not be
// found. "L" hashes to (1 * 37 + 76 * 5 + 76) % 256 = 237; were that taken, it would go to 238. An
// empty name marks a free entry, and both loops need one left to end. The entries refer to the
// vocabulary's text without copying it.
void WordTable::Add(std::string_view name, Word word) {
    std::size_t i = Hash(name);
    while (!entries_[i].name.empty())
        i = (i + 1) % entries_.size();
    entries_[i] = {name, word};
}

// Without a likeness, or with one whose search was never made, the nearest place is left unset and
// DiagnoseName searches for it if it gets that far.
std::optional<std::string> DiagnosePlace(std::string_view line, Reading reading, const Likeness* likeness) {
    return DiagnoseName(line, PlaceSet(), "place", reading,
                        likeness ? likeness->NearestPlace : std::optional<std::optional<std::string_view>>());
}

std::optional<std::string> DiagnoseMouthRiver(std::string_view line, Reading reading,
                                              const Likeness* likeness) {
    return DiagnoseName(line, RiverSet(), "river", reading,
                        likeness ? likeness->NearestRiver : std::optional<std::optional<std::string_view>>());
}

std::optional<std::string> DiagnoseCountry(std::string_view line, Reading reading) {
    if (!tavrino::DecodeCountry(line).empty())
        return std::nullopt;
    const std::string anyCode = "write L, B, F or D";
    if (line.empty())
        return "empty line where a country code belongs (" + Claim(reading, OnlyAnEmptyAnswer) + "); " +
               anyCode;
    Cleaned cleaned = Clean(line);
    const std::string shown = Shown(line);
    if (cleaned.Text().empty())
        return NothingLeft(line, "country code") + "; " + anyCode;
    const std::string_view text = cleaned.Text();
    // Needs the check for an empty text above, as it reads the first byte. The cast to unsigned
    // char is required: toupper is undefined for the negative values a plain char can hold.
    const std::string upperFirst(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    std::optional<std::string_view> country;
    // A text that is a code once cleaned already has its reasons from Clean. The guess from the
    // first letter comes after the test for other kinds, so that a place starting with L is
    // reported as a place and not as a badly written L.
    if (!tavrino::DecodeCountry(text).empty())
        country = tavrino::DecodeCountry(text);
    else if (text.size() == 1 && !tavrino::DecodeCountry(upperFirst).empty()) {
        country = tavrino::DecodeCountry(upperFirst);
        cleaned.reasons.push_back("is a lower-case code");
    } else if ((country = CountrySet().IgnoringCase(text)))
        cleaned.reasons.push_back("is a full country name");
    else if (const auto other = OtherKind(text))
        cleaned.reasons.push_back(Not(*other, "country code"));
    else if (!tavrino::DecodeCountry(upperFirst).empty()) {
        // The text is longer than one byte here, since a single letter that gives a code was taken
        // above. "Lx", for instance, leads to the advice to write L.
        country = tavrino::DecodeCountry(upperFirst);
        cleaned.reasons.push_back("is not a one-letter code");
    } else
        cleaned.reasons.push_back("is not a country code");
    return shown + " " + Listed(cleaned.reasons) + "; " + (country ? "write " + CodeOf(*country) : anyCode);
}

// Unlike the other diagnoses, this one reports lines that do the quiz no harm, since it shows its
// own name for the record. The exception is the name of another river, which suggests that the
// facts below belong elsewhere. `record` counts from 1.
std::optional<std::string> DiagnoseRiverName(std::string_view line, int record, Reading reading) {
    const std::string_view expected = Rivers[record];
    if (line == expected)
        return std::nullopt;
    const std::string belongs = "record " + std::to_string(record) + " is for " + Shown(expected);
    const std::string stillWorks = " (the quiz still works, as it shows its own name)";
    Cleaned cleaned = Clean(line);
    const std::string shown = Shown(line);
    if (cleaned.Text().empty())
        return NothingLeft(line, "river name") + "; " + belongs + stillWorks;
    const Names rivers = RiverSet().All();
    // The vocabulary's rivers differ in more than case, so one that matches ignoring case is the only one.
    const auto other = RiverSet().IgnoringCase(cleaned.Text());
    if (other == expected) {
        // When the cleaned text equals the expected name, what Clean undid is the whole
        // explanation.
        if (cleaned.Text() != expected)
            cleaned.reasons.push_back("differs in case");
        return shown + " " + Listed(cleaned.reasons) + "; " + belongs + stillWorks;
    }
    if (other) {
        // The offset counts from 0 and rivers from 1: a name found at offset 2 is river 3.
        const auto index = std::find(rivers.begin(), rivers.end(), *other) - rivers.begin() + 1;
        return shown + " is river " + std::to_string(index) + ", but " + belongs +
               ": the records are probably shifted, and " +
               Claim(reading, "the quiz would judge questions on " + Shown(expected) + " by these facts");
    }
    return shown + " is not " + Shown(expected) + ", the river of record " + std::to_string(record) +
           stillWorks;
}

// Tries an exact word first, then a country, then the names, and returns as soon as the answer is
// settled, so the costly search for a nearest name is made only for lines that need it.
Likeness LooksLike(std::string_view line) {
    Likeness likeness;
    if (line.size() > LongestSlip)
        return likeness;
    // The vocabulary's places, rivers and countries share no name, so a right one is nothing else.
    likeness.Place = PlaceSet().Exact(line).has_value();
    if (!likeness.Place)
        likeness.River = RiverSet().Exact(line);
    likeness.Country = !likeness.Place && !likeness.River && !tavrino::DecodeCountry(line).empty();
    likeness.Exact = likeness.River || likeness.Place || likeness.Country;
    if (likeness.Exact)
        return likeness;
    const Cleaned cleaned = Clean(line);
    const std::string_view text = cleaned.Text();
    if (text.empty())
        return likeness;
    const std::string upper(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    // A single letter is a code, never a misspelt name.
    likeness.Country =
        (text.size() == 1 && !tavrino::DecodeCountry(upper).empty()) || CountrySet().IgnoringCase(text);
    // Leaves both nearest names unset, which tells a later diagnosis that they have not been
    // searched for.
    if (likeness.Country || text.size() == 1)
        return likeness;
    // Place and river are tried independently, so a misspelt line may count as both.
    likeness.Place = PlaceSet().IgnoringCase(text).has_value();
    if (!likeness.Place) {
        likeness.NearestPlace = PlaceSet().Nearest(text);
        // The outer optional is now set even if nothing was near, so DiagnosePlace does not repeat
        // a search that failed. After a match ignoring case it stays unset, which costs nothing,
        // as DiagnoseName finds that match before it would search.
        likeness.Place = likeness.NearestPlace->has_value();
    }
    likeness.River = RiverSet().IgnoringCase(text);
    if (!likeness.River) {
        likeness.NearestRiver = RiverSet().Nearest(text);
        likeness.River = *likeness.NearestRiver;
    }
    return likeness;
}

} // namespace flesscheck
