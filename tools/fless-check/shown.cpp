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

// Unicode's format characters (Cf), which are invisible or turn the text around, and its line and paragraph
// separators (Zl, Zp, U+2028 to U+2029, within the second range), which break the line.
constexpr std::pair<char32_t, char32_t> Invisible[] = {
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Needs one whole, well-formed sequence: it reads the first byte and uses the decoded result
// unchecked. Shown keeps to this by testing for invalid bytes first.
bool Hidden(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // C1 controls and the no-break space.
    if (lead == 0xC2 && static_cast<unsigned char>(sequence[1]) <= 0xA0)
        return true;
    const char32_t point = (*DecodeUtf8(sequence))[0];
    return std::any_of(std::begin(Invisible), std::end(Invisible),
                       [point](const auto& range) { return point >= range.first && point <= range.second; });
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        // Room for the backslash, the x, two digits and the terminating NUL.
        char escape[5];
        // Goes through unsigned char because a signed char 0xC2 would widen to FFFFFFC2 and be cut
        // to \xFF.
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += escape;
    }
}
} // namespace

std::string Shown(std::string_view value) {
    // Taken before the loop shortens value, for the note after a cut.
    const std::size_t bytes = value.size();
    std::string out = "\"";
    for (std::size_t characters = 0; !value.empty(); ++characters) {
        // Reached only while bytes remain, so a value of exactly ShownCharacters characters is
        // shown whole, without the note.
        if (characters == ShownCharacters)
            return out + "\"... (" + std::to_string(bytes) + " bytes)";
        std::size_t length = Utf8SequenceLength(value);
        const bool invalid = length == 0;
        // An invalid byte is escaped alone, so the loop still advances and tries again at the very
        // next byte.
        if (invalid)
            length = 1;
        const std::string_view sequence = value.substr(0, length);
        // Every byte of a hidden character is escaped: the no-break space becomes \xC2\xA0, yet
        // counts as one character.
        if (invalid || Hidden(sequence))
            AppendEscaped(out, sequence);
        else if (sequence == "\\" || sequence == "\"")
            (out += '\\') += sequence;
        else
            out += sequence;
        value.remove_prefix(length);
    }
    return out + "\"";
}

} // namespace flesscheck
