// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's parts on their own: how values are shown, where UTF-8 ends, and how names are matched.
#include "data/vocabulary.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/namematch.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

TEST(Shown, EscapesWhatATerminalWouldHideOrGarble) {
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"Sélange", "\"Sélange\""},
        {"Thiaumont\xC2\xA0", "\"Thiaumont\\xC2\\xA0\""}, // a trailing no-break space
        {"\xEF\xBB\xBF"
         "Äisch",
         "\"\\xEF\\xBB\\xBFÄisch\""},           // the byte-order mark
        {"Huldang\x01", "\"Huldang\\x01\""},    // a control byte
        {"Huldang\\x01", "\"Huldang\\\\x01\""}, // the four characters \x01
        {"a\"b", "\"a\\\"b\""},
        {"S\xE9lange", "\"S\\xE9lange\""},       // Latin-1
        {"\x7F\xC2\x85", "\"\\x7F\\xC2\\x85\""}, // DEL and a C1 control
        {"tab\there"s, "\"tab\\x09here\""},
        {"nul\0"s, "\"nul\\x00\""},
        // Unicode's invisible format characters and its line separator.
        {"Thiau\u200Bmont", "\"Thiau\\xE2\\x80\\x8Bmont\""}, // a zero-width space
        {"Thiau\u00ADmont", "\"Thiau\\xC2\\xADmont\""},      // a soft hyphen
        {"\u202Etnomuaiht", "\"\\xE2\\x80\\xAEtnomuaiht\""}, // right-to-left override
        {"Thiau\u2028mont", "\"Thiau\\xE2\\x80\\xA8mont\""}, // line separator
        {"Thiau\u2029mont", "\"Thiau\\xE2\\x80\\xA9mont\""}, // paragraph separator
        {"\U000E0041", "\"\\xF3\\xA0\\x81\\x81\""},          // a tag character
        {"Se\u0301lange", "\"Se\u0301lange\""},              // a combining accent shows as it is
        {"\u00A1\u200A\u2030", "\"\u00A1\u200A\u2030\""},    // visible neighbours of the escaped
    };
    for (const auto& c : cases)
        EXPECT_EQ(flesscheck::Shown(c.value), c.shown) << c.shown;
    // A value that holds an escape's characters never reads like the byte it names.
    EXPECT_NE(flesscheck::Shown("\\x01"), flesscheck::Shown("\x01"));
}

TEST(Shown, CutsALongValueAfterSixtyCharactersEachEscapeCountingOne) {
    EXPECT_EQ(flesscheck::Shown(std::string(61, 'a')), "\"" + std::string(60, 'a') + "\"... (61 bytes)");
    EXPECT_EQ(flesscheck::Shown(std::string(60, 'a')), "\"" + std::string(60, 'a') + "\"");
    EXPECT_EQ(flesscheck::Shown(std::string(59, 'a') + "\x01" + "b"),
              "\"" + std::string(59, 'a') + "\\x01\"... (61 bytes)");
    EXPECT_EQ(flesscheck::Shown(std::string(59, 'a') + "ëë"),
              "\"" + std::string(59, 'a') + "ë\"... (63 bytes)");
}

TEST(Utf8, SequencesEndWhereWellFormedUtf8Ends) {
    const struct {
        std::string bytes;
        std::size_t length; // of the sequence at the start; 0 when it is none
    } cases[] = {
        {"A", 1},
        {"\x7F", 1},
        {"\xC2\x80", 2}, // the first two-byte character
        {"\xC1\xBF", 0}, // an overlong form of 0x7F
        {"\xC0\x80", 0}, // an overlong NUL
        {"\xDF\xBF", 2},
        {"\xE0\xA0\x80", 3}, // the first three-byte character
        {"\xE0\x9F\xBF", 0}, // overlong
        {"\xED\x9F\xBF", 3}, // the last before the surrogates
        {"\xED\xA0\x80", 0}, // a high surrogate
        {"\xED\xBF\xBF", 0}, // a low surrogate
        {"\xEE\x80\x80", 3}, // just after them
        {"\xEF\xBF\xBF", 3},
        {"\xF0\x90\x80\x80", 4}, // the first four-byte character
        {"\xF0\x8F\xBF\xBF", 0}, // overlong
        {"\xF4\x8F\xBF\xBF", 4}, // the last code point
        {"\xF4\x90\x80\x80", 0}, // past it
        {"\xF5\x80\x80\x80", 0},
        {"\x80", 0}, // a lone continuation byte
        {"\xC3", 0}, // cut short
        {"\xE2\x82", 0},
        {"\xC3\x28", 0}, // a continuation byte missing
        {"\xE2\x82\x28", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flesscheck::Utf8SequenceLength(c.bytes), c.length) << flesscheck::Shown(c.bytes);
        EXPECT_EQ(flesscheck::IsUtf8(c.bytes), c.length == c.bytes.size()) << flesscheck::Shown(c.bytes);
        EXPECT_EQ(flesscheck::IsUtf8("plain ASCII first, " + c.bytes), c.length == c.bytes.size())
            << flesscheck::Shown(c.bytes);
    }
    EXPECT_EQ(flesscheck::DecodeUtf8("\xC3\xA9\xF0\x9F\x98\x80"), std::u32string(U"\u00E9\U0001F600"));
    EXPECT_FALSE(flesscheck::DecodeUtf8("\xED\xA0\x80"));
    EXPECT_EQ(flesscheck::Latin1ToUtf8("S\xE9lange"), "Sélange");
    EXPECT_EQ(flesscheck::ComposedAccents("Se\u0301lange A\u0308isch c\u0327a\u0308"), "Sélange Äisch çä");
    EXPECT_FALSE(flesscheck::ComposedAccents("Sélange"));
    EXPECT_FALSE(flesscheck::ComposedAccents("\u0301e")); // an accent before its letter belongs to none
    EXPECT_FALSE(flesscheck::ComposedAccents("S\xE9lange"));
}

flesscheck::Names PlaceNames() {
    return {tavrino::Places.begin(), tavrino::Places.end()};
}

TEST(NameMatch, ExactIgnoringCaseAndNearest) {
    const flesscheck::NameSet places(PlaceNames());
    EXPECT_EQ(places.Exact("Miersch"), "Miersch");
    EXPECT_FALSE(places.Exact("miersch"));
    EXPECT_FALSE(places.Exact("Miersch "));
    EXPECT_EQ(flesscheck::IgnoringCase(PlaceNames(), "HÉIWENG"), "Héiweng");
    EXPECT_FALSE(flesscheck::IgnoringCase(PlaceNames(), "Heiweng"));
    const struct {
        const char* text;
        const char* nearest; // nullptr: no suggestion
    } cases[] = {
        {"Mersch", "Miersch"},
        {"Heiweng", "Héiweng"},
        {"thiaumont", "Thiaumont"},
        {"Ettelbruck", "Ettelbréck"},
        {"Echternach", nullptr}, // a real town, but not in the list, and far
                                 // from every entry
        {"Luxembourg", nullptr},
        {"X", nullptr},
    };
    for (const auto& c : cases) {
        const auto nearest = flesscheck::Nearest(PlaceNames(), c.text);
        if (c.nearest)
            EXPECT_EQ(nearest, c.nearest) << c.text;
        else
            EXPECT_FALSE(nearest) << c.text << " came out as " << *nearest;
    }
}

TEST(Diagnosis, AFarNameGetsNoSuggestion) {
    EXPECT_EQ(flesscheck::DiagnosePlace("Echternach"), "\"Echternach\" is not a known place");
    EXPECT_EQ(flesscheck::DiagnosePlace("Mersch"),
              "\"Mersch\" is not a known place; did you mean \"Miersch\"?");
    EXPECT_EQ(flesscheck::DiagnosePlace("Thiaumont\xC2\xA0"),
              "\"Thiaumont\\xC2\\xA0\" has a trailing blank; did you mean \"Thiaumont\"?");
    EXPECT_FALSE(flesscheck::DiagnosePlace("Miersch"));
    // Decomposed accents are matched as the letters they make.
    EXPECT_EQ(flesscheck::DiagnosePlace("Se\u0301lange"),
              "\"Se\u0301lange\" has its accents written as separate characters; did you mean \"Sélange\"?");
    EXPECT_EQ(flesscheck::DiagnoseMouthRiver("Rha\u0308in "),
              "\"Rha\u0308in \" has a trailing blank and has its accents written as separate characters; did "
              "you mean \"Rhäin\"?");
}

} // namespace
