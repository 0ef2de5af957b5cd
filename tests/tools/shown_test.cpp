// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How values are shown in findings.
#include "tools/fless-check/shown.h"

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

} // namespace
