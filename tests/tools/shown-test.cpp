// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How values are shown in findings.
#include "tools/fless-check/shown.h"
#include "tools/fless-check/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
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
        {"Thiau\u200Bmont", "\"Thiau\\xE2\\x80\\x8Bmont\""},          // a zero-width space
        {"Thiau\u00ADmont", "\"Thiau\\xC2\\xADmont\""},               // a soft hyphen
        {"\u202Etnomuaiht", "\"\\xE2\\x80\\xAEtnomuaiht\""},          // right-to-left override
        {"Thiau\u2028mont", "\"Thiau\\xE2\\x80\\xA8mont\""},          // line separator
        {"Thiau\u2029mont", "\"Thiau\\xE2\\x80\\xA9mont\""},          // paragraph separator
        {"\U000E0041", "\"\\xF3\\xA0\\x81\\x81\""},                   // a tag character
        {"Se\u0301lange", "\"Se\u0301lange\""},                       // a combining accent shows as it is
        {"\u00A1\u2030\u2801\u3001", "\"\u00A1\u2030\u2801\u3001\""}, // visible neighbours of the escaped
    };
    for (const auto& c : cases)
        EXPECT_EQ(flesscheck::Shown(c.value), c.shown) << c.shown;
}

// The characters that show as nothing, as a blank or as a turn of the text, by code point: every one is
// written as its bytes, and a value ending in one reads as what it is.
TEST(Shown, EscapesEveryCharacterThatShowsAsNothingOrAsABlank) {
    const struct {
        char32_t point;
        const char* what;
    } cases[] = {
        {0x00A0, "no-break space"},
        {0x00AD, "soft hyphen"},
        {0x034F, "combining grapheme joiner"},
        {0x061C, "Arabic letter mark"},
        {0x115F, "Hangul choseong filler"},
        {0x1160, "Hangul jungseong filler"},
        {0x1680, "Ogham space mark"},
        {0x180E, "Mongolian vowel separator"},
        {0x180B, "Mongolian free variation selector one"},
        {0x2000, "en quad"},
        {0x2007, "figure space"},
        {0x200A, "hair space"},
        {0x200B, "zero-width space"},
        {0x200E, "left-to-right mark"},
        {0x200F, "right-to-left mark"},
        {0x202A, "left-to-right embedding"},
        {0x202E, "right-to-left override"},
        {0x202F, "narrow no-break space"},
        {0x205F, "medium mathematical space"},
        {0x2060, "word joiner"},
        {0x2066, "left-to-right isolate"},
        {0x2069, "pop directional isolate"},
        {0x2800, "blank Braille pattern"},
        {0x3000, "ideographic space"},
        {0x3164, "Hangul filler"},
        {0xFE00, "variation selector 1"},
        {0xFE0F, "variation selector 16"},
        {0xFEFF, "byte-order mark"},
        {0xFFA0, "halfwidth Hangul filler"},
        {0xFFF9, "interlinear annotation anchor"},
        {0x110BD, "Kaithi number sign"},
        {0x1D173, "musical symbol begin beam"},
        {0xE0001, "language tag"},
        {0xE0100, "variation selector 17"},
        {0xE01EF, "variation selector 256"},
    };
    for (const auto& c : cases) {
        const std::string bytes = flesscheck::Utf8Of(c.point);
        std::string escaped;
        for (const char byte : bytes) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(byte)));
            escaped += escape;
        }
        EXPECT_EQ(flesscheck::Shown("Mamer" + bytes), "\"Mamer" + escaped + "\"") << c.what;
        EXPECT_EQ(flesscheck::ShownName("fless" + bytes + ".txt"), "fless" + escaped + ".txt") << c.what;
    }
}

TEST(ShownName, EscapesAFileNameWithoutQuotesOrCut) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"fless.txt", "fless.txt"},
        {"Flëss-Łëtzebuerg.txt", "Flëss-Łëtzebuerg.txt"},
        {"\x1b[31mred.txt", "\\x1B[31mred.txt"},
        {"two\nlines.txt", "two\\x0Alines.txt"},
        {"S\xE9lange.txt", "S\\xE9lange.txt"},
        {"C:\\Data\\fless.txt", "C:\\Data\\fless.txt"}, // a Windows path keeps its backslashes
        {"a\\x01.txt", "a\\\\x01.txt"},                 // but one before an x is doubled
        {"\"quoted\".txt", "\"quoted\".txt"},
        {std::string(100, 'a'), std::string(100, 'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flesscheck::ShownName(c.name), c.shown) << c.shown;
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

} // namespace
