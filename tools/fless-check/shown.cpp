// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/shown.h"

#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace flesscheck {

namespace {

// Unicode's format characters (Cf), which are invisible or turn the text around; its line and paragraph
// separators (Zl, Zp: U+2028, U+2029); its spaces other than U+0020 (Zs), which look like one or like
// nothing; and the characters that show as nothing or as a blank though they are none of these: the combining
// grapheme joiner, the Hangul fillers, the Khmer inherent vowels, the Mongolian and the other variation
// selectors, and the blank Braille pattern.
constexpr std::pair<char32_t, char32_t> Invisible[] = {
    {0xA0, 0xA0},       {0xAD, 0xAD},       {0x34F, 0x34F},     {0x600, 0x605},     {0x61C, 0x61C},
    {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x2064},   {0x2066, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

bool Hidden(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // C1 controls.
    if (lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0)
        return true;
    const char32_t point = (*DecodeUtf8(sequence))[0];
    return std::any_of(std::begin(Invisible), std::end(Invisible),
                       [point](const auto& range) { return point >= range.first && point <= range.second; });
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += escape;
    }
}

// The first character of text, as a well-formed UTF-8 sequence or else its first byte alone, and whether it
// is one.
std::pair<std::string_view, bool> FirstCharacter(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text);
    return {text.substr(0, length == 0 ? 1 : length), length != 0};
}

} // namespace

std::string Shown(std::string_view value) {
    const std::size_t bytes = value.size();
    std::string out = "\"";
    for (std::size_t characters = 0; !value.empty(); ++characters) {
        if (characters == ShownCharacters)
            return out + "\"... (" + std::to_string(bytes) + " bytes)";
        const auto [sequence, valid] = FirstCharacter(value);
        if (!valid || Hidden(sequence))
            AppendEscaped(out, sequence);
        else if (sequence == "\\" || sequence == "\"")
            (out += '\\') += sequence;
        else
            out += sequence;
        value.remove_prefix(sequence.size());
    }
    return out + "\"";
}

std::string ShownName(std::string_view name) {
    std::string out;
    while (!name.empty()) {
        const auto [sequence, valid] = FirstCharacter(name);
        if (!valid || Hidden(sequence))
            AppendEscaped(out, sequence);
        else if (sequence == "\\" && name.substr(1).starts_with('x'))
            out += "\\\\";
        else
            out += sequence;
        name.remove_prefix(sequence.size());
    }
    return out;
}

} // namespace flesscheck
