// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where UTF-8 ends, and what it decodes and composes to.
#include "tools/fless-check/shown.h"
#include "tools/fless-check/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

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

} // namespace
