// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/diagnosis.h"

#include "data/river-parser.h"
#include "data/vocabulary.h"
#include "tools/fless-check/listing.h"
#include "tools/fless-check/message.h"
#include "tools/fless-check/name-match.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/translation.h"
#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>
#include <vector>

namespace flesscheck {

namespace {

using tavrino::Countries;
using tavrino::Places;
using tavrino::Rivers;

// A text that is the vocabulary's name of that kind, or code for a country, byte for byte.
std::optional<std::string_view> ExactName(std::string_view text, tavrino::FieldValue kind) {
    // ExactWord tells what the text is in any role, so the kind has to be compared too: a river's
    // name asked for as a place gives nothing.
    const auto word = ExactWord(text);
    if (!word || word->Value != kind)
        return std::nullopt;
    // A river comes back as the vocabulary's own string, found by its number. A place or a country
    // code comes back as the caller's view, which lasts only as long as the bytes behind text.
    return kind == tavrino::FieldValue::River ? Rivers[word->River] : text;
}

// Each of these three sets is a function's static, so it is built at the first call that needs it
// and shared by every later one.
const NameSet& PlaceSet() {
    static const NameSet set(Names(Places.begin(), Places.end()));
    return set;
}
const NameSet& RiverSet() {
    static const NameSet set(Names(Rivers.begin(), Rivers.end()));
    return set;
}
// Holds the countries' full names, while ExactName with the country kind matches only their
// one-letter codes. Asking one in place of the other would miss every match.
const NameSet& CountrySet() {
    static const NameSet set(Names(Countries.begin(), Countries.end()));
    return set;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view StartsWithByteOrderMark =
    Message("starts with a byte-order mark, the invisible mark U+FEFF that some editors write at the start "
            "of a file (save the file as \"UTF-8\", not \"UTF-8 with BOM\")");
constexpr std::string_view DiffersInCase = Message("differs in case");

// Far longer than any name of the vocabulary, however padded: no slip of an editor.
constexpr std::size_t LongestSlip = 256;

// A value with what commonly goes wrong in an editor undone, and what that was. The text is the value
// itself, trimmed, unless it had to be read as Latin-1.
struct Cleaned {
    // A view into the line that was cleaned, so a Cleaned must not outlive that line.
    std::string_view Trimmed;
    std::optional<std::string> Converted;
    std::vector<std::string> Reasons;

    // The view may point into Converted, so it ends with this object. Callers keep the Cleaned in
    // a local for as long as they use the text or a match taken from it.
    std::string_view Text() const { return Converted ? std::string_view(*Converted) : Trimmed; }
};

// The tab and Unicode's spaces (Zs): each reads as a blank.
bool Blank(char32_t point) {
    return point == U' ' || point == U'\t' || point == 0xA0 || point == 0x1680 ||
           (point >= 0x2000 && point <= 0x200A) || point == 0x202F || point == 0x205F || point == 0x3000;
}

// The bytes of the blank at the start or the end of text, or 0.
std::size_t BlankAt(std::string_view text, bool atEnd) {
    std::size_t start = 0;
    if (atEnd) {
        // A character's last byte is at most three bytes after its first.
        start = text.size();
        // Bytes of the form 10xxxxxx continue a character, so the first other byte met going
        // backwards starts the last one. For a final U+00A0, written C2 A0, back 1 meets A0 and
        // goes on, and back 2 stops at C2. When four steps find no start, start stays at the end
        // and no character is left to test.
        for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back)
            if ((static_cast<unsigned char>(text[text.size() - back]) & 0xC0) != 0x80) {
                start = text.size() - back;
                break;
            }
    }
    const std::string_view character = text.substr(start);
    const std::size_t length = Utf8SequenceLength(character);
    // At the end the character must reach to the last byte. In a space followed by a stray 0x80
    // the search stops at the space, whose length is 1 while 2 bytes remain, so nothing is
    // trimmed.
    if (length == 0 || (atEnd && length != character.size()))
        return 0;
    // The check above has ruled out a length of 0, which the dereference and the [0] rely on.
    return Blank((*DecodeUtf8(character.substr(0, length)))[0]) ? length : 0;
}

// The Cyrillic and Greek letters that look like Latin ones, and the Latin letter each looks like.
struct LookAlike {
    char32_t Point;
    char Latin;
};
// WithoutLookAlikes first scans for UTF-8 lead bytes 0xCD to 0xD4. A letter added here from
// outside U+0370 to U+052F needs that scan widened, or a text with no other letter of the range is
// turned away before the table is searched.
constexpr LookAlike LookAlikes[] = {
    {0x391, 'A'}, {0x392, 'B'}, {0x395, 'E'}, {0x396, 'Z'}, {0x397, 'H'}, {0x399, 'I'}, {0x39A, 'K'},
    {0x39C, 'M'}, {0x39D, 'N'}, {0x39F, 'O'}, {0x3A1, 'P'}, {0x3A4, 'T'}, {0x3A5, 'Y'}, {0x3A7, 'X'},
    {0x3B1, 'a'}, {0x3B9, 'i'}, {0x3BA, 'k'}, {0x3BD, 'v'}, {0x3BF, 'o'}, {0x3C1, 'p'}, {0x3C5, 'u'},
    {0x405, 'S'}, {0x406, 'I'}, {0x408, 'J'}, {0x410, 'A'}, {0x412, 'B'}, {0x415, 'E'}, {0x41A, 'K'},
    {0x41C, 'M'}, {0x41D, 'H'}, {0x41E, 'O'}, {0x420, 'P'}, {0x421, 'C'}, {0x422, 'T'}, {0x425, 'X'},
    {0x430, 'a'}, {0x435, 'e'}, {0x43E, 'o'}, {0x440, 'p'}, {0x441, 'c'}, {0x443, 'y'}, {0x445, 'x'},
    {0x455, 's'}, {0x456, 'i'}, {0x458, 'j'}, {0x4BB, 'h'}, {0x4CF, 'l'}, {0x501, 'd'}, {0x51B, 'q'},
    {0x51D, 'w'},
};

// text with every look-alike letter written as the Latin one, and the first it held; nothing when it holds
// none or is not UTF-8.
std::optional<std::pair<std::string, char32_t>> WithoutLookAlikes(std::string_view text) {
    // Every look-alike is U+0370 to U+052F, which UTF-8 starts with 0xCD to 0xD4.
    if (std::none_of(text.begin(), text.end(), [](char c) {
            // Continuation bytes are 0x80 to 0xBF, so in UTF-8 only lead bytes can fall in this
            // range. Plain Latin text is thus turned away without being decoded.
            return static_cast<unsigned char>(c) >= 0xCD && static_cast<unsigned char>(c) <= 0xD4;
        }))
        return std::nullopt;
    const auto points = DecodeUtf8(text);
    if (!points)
        return std::nullopt;
    std::string latin;
    char32_t first = 0;
    for (const char32_t point : *points) {
        const auto alike = std::find_if(std::begin(LookAlikes), std::end(LookAlikes),
                                        [point](const LookAlike& look) { return look.Point == point; });
        if (alike == std::end(LookAlikes))
            latin += Utf8Of(point);
        else {
            latin += alike->Latin;
            // Zero means that none was found yet, which works because no entry of the table has
            // code point 0. Later look-alikes are replaced as well, but only the first is
            // reported.
            first = first != 0 ? first : point;
        }
    }
    if (first == 0)
        return std::nullopt;
    return std::pair(latin, first);
}

std::string CodePoint(char32_t point) {
    // Room for "U+", the eight hexadecimal digits a 32-bit value can need, and the closing zero:
    // 11 bytes. Shorter values are padded to four digits, so 0x410 gives "U+0410".
    char text[12];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
    return text;
}

// Undoes the slips from the outside in: byte-order mark, leading blanks, trailing blanks, then the
// encoding. Reasons are added in that order, which is the order the finding lists them in. The
// encoding checks form one else-if chain, so at most one of them adds a reason.
Cleaned Clean(std::string_view value) {
    Cleaned cleaned;
    // Looked for before the blanks go, so only a mark at the very start is taken off. Blank does
    // not count U+FEFF, so one that follows a blank stays in the text.
    if (value.starts_with(ByteOrderMark)) {
        value.remove_prefix(ByteOrderMark.size());
        cleaned.Reasons.emplace_back(Tr(StartsWithByteOrderMark));
    }
    const std::size_t whole = value.size();
    // Takes one character a pass, of one to three bytes, until BlankAt returns 0. The sizes before
    // and after are compared, so that many blanks still give a single reason.
    while (const std::size_t size = BlankAt(value, false))
        value.remove_prefix(size);
    if (value.size() != whole)
        cleaned.Reasons.emplace_back(Tr("has a leading blank"));
    // Measured after the leading blanks are gone: a line of nothing but blanks is already empty
    // here and gets no second reason for trailing ones.
    const std::size_t trimmed = value.size();
    while (const std::size_t size = BlankAt(value, true))
        value.remove_suffix(size);
    if (value.size() != trimmed)
        cleaned.Reasons.emplace_back(Tr("has a trailing blank"));
    cleaned.Trimmed = value;
    // Asked before the Latin-1 guess, so these bytes are never converted: Converted stays empty
    // and Text() gives them as they stand.
    if (MalformedUtf8(value))
        cleaned.Reasons.emplace_back(
            Tr("has bytes that are not valid UTF-8 (an overlong or surrogate sequence)"));
    else if (!IsUtf8(value)) {
        cleaned.Converted = Latin1ToUtf8(value);
        cleaned.Reasons.emplace_back(Tr("has bytes that are not UTF-8 (probably Latin-1)"));
    } else if (value.size() <= LongestSlip && (cleaned.Converted = ComposedAccents(value)))
        cleaned.Reasons.emplace_back(Tr("has its accents written as separate characters"));
    else if (value.size() <= LongestSlip) {
        // Reached only when ComposedAccents gave nothing, so Converted is still empty here.
        // Accents and look-alikes are therefore not both undone in one value.
        if (auto latin = WithoutLookAlikes(value)) {
            cleaned.Converted = std::move(latin->first);
            const char32_t point = latin->second;
            // The table's Greek letters end at U+03C5 and its Cyrillic ones start at U+0405, so
            // U+0400 parts them.
            const std::string script(point < 0x400 ? Tr("Greek") : Tr("Cyrillic"));
            // Searched again for the Latin letter, as WithoutLookAlikes returns only the code
            // point. It is always found, because the point came from this same table.
            const auto alike = std::find_if(std::begin(LookAlikes), std::end(LookAlikes),
                                            [point](const LookAlike& look) { return look.Point == point; });
            cleaned.Reasons.push_back(
                Format(Tr("has the %1$s letter %2$s, which looks like the Latin \"%3$s\""),
                       {script, CodePoint(point), std::string(1, alike->Latin)}));
        }
    }
    return cleaned;
}

// What else a line is, when it is not what its field wants: a sign of shifted lines.
// The kinds of value, as the messages name them.
constexpr std::string_view PlaceKind = Message("place");
constexpr std::string_view RiverKind = Message("river");
constexpr std::string_view CountryKind = Message("country");
constexpr std::string_view CodeKind = Message("country code");
constexpr std::string_view RiverNameKind = Message("river name");

std::optional<std::string_view> OtherKind(std::string_view text) {
    if (ExactName(text, tavrino::FieldValue::Place))
        return PlaceKind;
    if (ExactName(text, tavrino::FieldValue::River))
        return RiverKind;
    // IgnoringCase returns the vocabulary's spelling, so comparing it with the text accepts only a
    // name spelt exactly. A country in the wrong case is not told as another kind.
    if (CountrySet().IgnoringCase(text) == text)
        return CountryKind;
    if (!tavrino::DecodeCountry(text).empty())
        return CodeKind;
    return std::nullopt;
}

std::string Not(std::string_view other, std::string_view wanted) {
    // Both kinds arrive as English message texts and are translated here, so callers must pass the
    // constants themselves and not the result of Tr.
    return Format(Tr("is a %1$s, not a %2$s"), {Tr(other), Tr(wanted)});
}

// The problem of a line that is nothing once its blanks and byte-order mark are gone.
std::string NothingLeft(std::string_view line, std::string_view wanted) {
    if (line.starts_with(ByteOrderMark))
        return Format(Tr("%1$s holds a byte-order mark and no %2$s"), {Shown(line), Tr(wanted)});
    return Format(Tr("%1$s holds only blanks, no %2$s"), {Shown(line), Tr(wanted)});
}

// Tries the cheapest and surest explanations first: the exact name, the cleaned text, the name in
// another case, another kind of value, and last the nearest name. The outer optional of nearest
// tells whether that search was already made, the inner one what it found. Returns nothing when
// the line is right.
std::optional<std::string> DiagnoseName(std::string_view line, const NameSet& names,
                                        tavrino::FieldValue value, std::string_view kind, Reading reading,
                                        const std::optional<std::optional<std::string_view>>& nearest) {
    if (ExactName(line, value))
        return std::nullopt;
    if (line.empty())
        return Format(Tr("empty line where a %1$s belongs; %2$s"),
                      {Tr(kind), Claim(reading, Tr(OnlyAnEmptyAnswer))});
    Cleaned cleaned = Clean(line);
    const std::string shown = Shown(line);
    if (cleaned.Text().empty())
        return NothingLeft(line, kind);
    // For a place this is a view into cleaned, which must therefore live until the match is shown
    // at the end.
    auto match = ExactName(cleaned.Text(), value);
    if (!match && (match = names.IgnoringCase(cleaned.Text())))
        cleaned.Reasons.emplace_back(Tr(DiffersInCase));
    if (!match) {
        // A known value of another kind gets no suggestion: match stays empty, since the line is
        // probably in the wrong field and not misspelt.
        if (const auto other = OtherKind(cleaned.Text()))
            cleaned.Reasons.push_back(Not(*other, kind));
        else {
            cleaned.Reasons.push_back(Format(Tr("is not a known %1$s"), {Tr(kind)}));
            // An earlier search that found nothing is an answer too, and is not repeated.
            // Names.Nearest runs here only when LooksLike did not get as far as searching.
            match = nearest ? *nearest : names.Nearest(cleaned.Text());
        }
    }
    std::string problem = shown + " " + Listed(cleaned.Reasons);
    if (match)
        return Format(Tr("%1$s; did you mean %2$s?"), {problem, Shown(*match)});
    return problem;
}

std::string CodeOf(std::string_view country) {
    // A country's code is the first letter of its name, which is also how AnyCountryCode and
    // WordTable derive it.
    return Format(Tr("write %1$s (%2$s)"), {Shown(country.substr(0, 1)), country});
}

} // namespace

std::string AnyCountryCode() {
    std::vector<std::string> codes;
    for (std::string_view country : Countries)
        codes.emplace_back(country.substr(0, 1));
    return Alternatives(codes);
}

std::string Claim(Reading reading, std::string_view claim) {
    if (reading == Reading::Mended)
        return Format(Tr("once the lines above are mended, %1$s"), {claim});
    return std::string(claim);
}

WordTable::WordTable() {
    for (std::string_view place : Places)
        Add(place, {tavrino::FieldValue::Place});
    // Rivers counts from 1, hence the bound that includes its size. The number is stored with the
    // name so that a river can be compared with the number of the record it stands in.
    for (int river = 1; river <= Rivers.size(); ++river)
        Add(Rivers[river], {tavrino::FieldValue::River, river});
    for (std::string_view country : Countries)
        Add(country.substr(0, 1), {tavrino::FieldValue::Country});
}

// Puts a name in the first free entry from its hash on, wrapping at the end: when entries 5 and 6
// are taken, a name that hashes to 5 goes to 7. An empty name marks a free entry, so names must
// not be empty, and the table needs a free entry at each call or the loop would not end.
void WordTable::Add(std::string_view name, Word word) {
    // Used as an index without being reduced, so Hash has to return a value below the number of
    // entries.
    std::size_t i = Hash(name);
    while (!entries_[i].Name.empty())
        i = (i + 1) % entries_.size();
    entries_[i] = {name, word};
}

// The likeness, when given, must be that of this same line, as its nearest place is used
// unchecked. Without one, or when it holds no search, DiagnoseName searches itself if it comes to
// that.
std::optional<std::string> DiagnosePlace(std::string_view line, Reading reading, const Likeness* likeness) {
    return DiagnoseName(line, PlaceSet(), tavrino::FieldValue::Place, PlaceKind, reading,
                        likeness ? likeness->NearestPlace : std::optional<std::optional<std::string_view>>());
}

std::optional<std::string> DiagnoseMouthRiver(std::string_view line, Reading reading,
                                              const Likeness* likeness) {
    // Accepts any river of the vocabulary, since a river may flow into any other; only
    // DiagnoseRiverName ties the name to the record.
    return DiagnoseName(line, RiverSet(), tavrino::FieldValue::River, RiverKind, reading,
                        likeness ? likeness->NearestRiver : std::optional<std::optional<std::string_view>>());
}

std::optional<std::string> DiagnoseCountry(std::string_view line, Reading reading) {
    if (!tavrino::DecodeCountry(line).empty())
        return std::nullopt;
    const std::string anyCode = Format(Tr("write %1$s"), {AnyCountryCode()});
    if (line.empty())
        return Format(Tr("empty line where a country code belongs (%1$s); %2$s"),
                      {Claim(reading, Tr(OnlyAnEmptyAnswer)), anyCode});
    Cleaned cleaned = Clean(line);
    const std::string shown = Shown(line);
    if (cleaned.Text().empty())
        return NothingLeft(line, CodeKind) + "; " + anyCode;
    const std::string_view text = cleaned.Text();
    // The text is not empty here, so it has a first byte. It goes through unsigned char because
    // toupper is undefined for a negative char, which a byte of a UTF-8 letter can be.
    const std::string upperFirst(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    std::optional<std::string_view> country;
    // Cleaning alone made it a code, such as one with a blank behind it, so the reasons from Clean
    // say all there is to say.
    if (!tavrino::DecodeCountry(text).empty())
        country = tavrino::DecodeCountry(text);
    else if (text.size() == 1 && !tavrino::DecodeCountry(upperFirst).empty()) {
        country = tavrino::DecodeCountry(upperFirst);
        cleaned.Reasons.emplace_back(Tr("is a lower-case code"));
    } else if ((country = CountrySet().IgnoringCase(text)))
        cleaned.Reasons.emplace_back(Tr("is a full country name"));
    else if (const auto other = OtherKind(text))
        cleaned.Reasons.push_back(Not(*other, CodeKind));
    else if (!tavrino::DecodeCountry(upperFirst).empty()) {
        // Guessed from the first letter alone, and so tried only after OtherKind: a place or a
        // river can start with the letter of a code as well.
        country = tavrino::DecodeCountry(upperFirst);
        cleaned.Reasons.emplace_back(Tr("is not a one-letter code"));
    } else
        cleaned.Reasons.emplace_back(Tr("is not a country code"));
    // With a country recognised the advice is its one code, otherwise the list of all codes.
    return shown + " " + Listed(cleaned.Reasons) + "; " + (country ? CodeOf(*country) : anyCode);
}

// The record must be a valid number for Rivers. recordOf is indexed by river number and gives the
// record that holds that river, or 0 for none; its entry 0 is not used.
std::optional<std::string> DiagnoseRiverName(std::string_view line, int record, Reading reading,
                                             const RecordsOfRivers& recordOf) {
    const std::string_view expected = Rivers[record];
    if (line == expected)
        return std::nullopt;
    const std::string belongs =
        Format(Tr("record %1$s is for %2$s"), {std::to_string(record), Shown(expected)});
    const std::string stillWorks =
        Format(Tr("%1$s (the quiz still works, as it shows its own name)"), {belongs});
    Cleaned cleaned = Clean(line);
    const std::string shown = Shown(line);
    if (cleaned.Text().empty())
        return NothingLeft(line, RiverNameKind) + "; " + stillWorks;
    const Names rivers = RiverSet().All();
    // The vocabulary's rivers differ in more than case, so one that matches ignoring case is the only one.
    const auto other = RiverSet().IgnoringCase(cleaned.Text());
    // The right river, only written wrongly. Clean's reasons may already explain that, so case is
    // added only when the cleaned text still differs.
    if (other == expected) {
        if (cleaned.Text() != expected)
            cleaned.Reasons.emplace_back(Tr(DiffersInCase));
        return shown + " " + Listed(cleaned.Reasons) + "; " + stillWorks;
    }
    if (other) {
        // The position in the set's list counts from 0 and rivers from 1, hence the 1 added.
        const auto index =
            static_cast<int>(std::find(rivers.begin(), rivers.end(), *other) - rivers.begin() + 1);
        const std::string judged = Claim(
            reading, Format(Tr("the quiz would judge questions on %1$s by these facts"), {Shown(expected)}));
        // The vocabulary may hold rivers beyond the asked ones, which recordOf does not track;
        // those count as standing nowhere.
        const auto at = [&](int river) {
            return river >= 1 && river <= tavrino::AskedRivers ? recordOf[static_cast<std::size_t>(river)]
                                                               : 0;
        };
        // Records moved by a line or a record too many or too few leave a river nowhere; records put in
        // another order hold every river.
        const bool shifted = std::find(recordOf.begin() + 1, recordOf.begin() + tavrino::AskedRivers + 1,
                                       0) != recordOf.begin() + tavrino::AskedRivers + 1;
        // This record holds river index, so it is a swap when river record stands in record index.
        // With river 5 in record 3, at(3) must be 5. The smaller number comes first, so both
        // records of a pair are told in the same words. An index is at least 1, so a river that
        // stands nowhere never passes for a swap.
        const std::string order =
            at(record) == index
                ? Format(Tr("records %1$s and %2$s are swapped"),
                         {std::to_string(std::min(record, index)), std::to_string(std::max(record, index))})
            : shifted ? std::string(Tr("the records are probably shifted"))
                      : std::string(Tr("the records are in the wrong order"));
        return Format(Tr("%1$s is river %2$s, but %3$s: %4$s, and %5$s"),
                      {shown, std::to_string(index), belongs, order, judged});
    }
    return Format(Tr("%1$s is not %2$s, the river of record %3$s (the quiz still works, as it shows its own "
                     "name)"),
                  {shown, Shown(expected), std::to_string(record)});
}

// Unlike the diagnoses, this asks about all kinds at once and builds no message. It stops at the
// first sure answer, so the nearest names are searched only for lines that match nothing.
Likeness LooksLike(std::string_view line) {
    Likeness likeness;
    if (line.size() > LongestSlip)
        return likeness;
    // The vocabulary's places, rivers and countries share no name, so a right one is nothing else.
    likeness.Place = ExactName(line, tavrino::FieldValue::Place).has_value();
    if (!likeness.Place)
        likeness.River = ExactName(line, tavrino::FieldValue::River);
    likeness.Country = !likeness.Place && !likeness.River && !tavrino::DecodeCountry(line).empty();
    likeness.Exact = likeness.River || likeness.Place || likeness.Country;
    if (likeness.Exact)
        return likeness;
    // Ends with this function, so nothing kept in the likeness may be a view of its text.
    const Cleaned cleaned = Clean(line);
    const std::string_view text = cleaned.Text();
    if (text.empty())
        return likeness;
    const std::string upper(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    // A single letter is a code, never a misspelt name.
    likeness.Country =
        (text.size() == 1 && !tavrino::DecodeCountry(upper).empty()) || CountrySet().IgnoringCase(text);
    if (likeness.Country || text.size() == 1)
        return likeness;
    likeness.Place = PlaceSet().IgnoringCase(text).has_value();
    if (!likeness.Place) {
        // Kept even when nothing is near, so that DiagnosePlace need not search again.
        likeness.NearestPlace = PlaceSet().Nearest(text);
        likeness.Place = likeness.NearestPlace->has_value();
    }
    // Asked even when the line already looks like a place: a misspelt name can be near one of
    // each, and the likeness then holds both.
    likeness.River = RiverSet().IgnoringCase(text);
    if (!likeness.River) {
        likeness.NearestRiver = RiverSet().Nearest(text);
        likeness.River = *likeness.NearestRiver;
    }
    return likeness;
}

} // namespace flesscheck
