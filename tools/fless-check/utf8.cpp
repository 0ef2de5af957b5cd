// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace flesscheck {

namespace {

// The accented letters of Latin-1, by accent: the letter that Bases[i] and Mark make is Letters[i].
struct Accent {
    char32_t Mark;
    std::u32string_view Bases;
    // Must be as long as Bases and in the same order, since Composed takes a position found in one
    // as an index into the other without a check.
    std::u32string_view Letters;
};
constexpr Accent Accents[] = {
    {0x300, U"AEIOUaeiou", U"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {0x301, U"AEIOUYaeiouy", U"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {0x302, U"AEIOUaeiou", U"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {0x303, U"ANOano", U"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {0x308, U"AEIOUaeiouy", U"\u00C4\u00CB\u00CF\u00D6\u00DC\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x30A, U"Aa", U"\u00C5\u00E5"},
    {0x327, U"Cc", U"\u00C7\u00E7"},
};

// There is no range check: point must be a Unicode character up to U+10FFFF and no surrogate, or
// the bytes are not valid UTF-8. U+20AC, for example, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
        return;
    }
    if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
    } else {
        if (point < 0x10000)
            out += static_cast<char>(0xE0 | (point >> 12));
        else {
            out += static_cast<char>(0xF0 | (point >> 18));
            out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        }
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    }
    // The low six bits end every form of two to four bytes.
    out += static_cast<char>(0x80 | (point & 0x3F));
}

// The precomposed letter of base and mark, or 0.
char32_t Composed(char32_t base, char32_t mark) {
    // For "e" and U+0301, the base is at position 7 of its row, and Letters[7] is U+00E9.
    for (const Accent& accent : Accents)
        if (accent.Mark == mark)
            if (const auto at = accent.Bases.find(base); at != std::u32string_view::npos)
                return accent.Letters[at];
    return 0;
}

} // namespace

std::string Utf8Of(char32_t point) {
    std::string bytes;
    AppendUtf8(bytes, point);
    return bytes;
}

// Judges only the first character and ignores what follows it. 0 means that text is empty or does
// not start with a well-formed sequence, so a caller that steps by the result must handle 0 or it
// would never advance.
std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    unsigned char low = 0x80; // the bounds of the second byte exclude overlong forms and surrogates
    unsigned char high = 0xBF;
    // C0 and C1 are left out, as they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // F4 8F BF BF is U+10FFFF, the last code point; a higher second byte would go beyond it.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The size has to be tested first, because byte() reads without a bounds check.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

// One malformed sequence fails the whole text, with nothing kept of what was decoded before it.
// Empty text gives an empty string, not nullopt.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0)
            return std::nullopt;
        const auto lead = static_cast<unsigned char>(text[0]);
        // The shift leaves just the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. C3 A9 gives 3, then (3 << 6) | 0x29, which is U+00E9.
        char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
        points += point;
        text.remove_prefix(length);
    }
    return points;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        // Most text is ASCII, which needs no decoding: passed over eight bytes at a time.
        std::size_t ascii = 0;
        for (std::uint64_t word; ascii + 8 <= text.size(); ascii += 8) {
            // Copied, since text may start at an address not aligned for a 64-bit read. The mask
            // tests the top bit of every byte, so byte order does not matter.
            std::memcpy(&word, text.data() + ascii, sizeof word);
            if ((word & 0x8080808080808080) != 0)
                break;
        }
        // Finds the exact byte within the word that stopped the loop, and also covers a tail of
        // fewer than eight bytes.
        ascii = static_cast<std::size_t>(std::find_if(text.begin() + static_cast<std::ptrdiff_t>(ascii),
                                                      text.end(), [](char c) { return (c & 0x80) != 0; }) -
                                         text.begin());
        text.remove_prefix(ascii);
        if (text.empty())
            return true;
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// Returns a string only when at least one pair was composed; nullopt covers both text with nothing
// to compose and text that is not UTF-8, so the caller goes on with its own.
std::optional<std::string> ComposedAccents(std::string_view text) {
    // Every accent that composes is U+0300 to U+036F, which UTF-8 starts with 0xCC or 0xCD: a long line
    // without either is passed over at the speed of a byte search.
    if (text.find('\xCC') == std::string_view::npos && text.find('\xCD') == std::string_view::npos)
        return std::nullopt;
    const auto points = DecodeUtf8(text);
    if (!points)
        return std::nullopt;
    std::string composed;
    bool changed = false;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const char32_t letter = i + 1 < points->size() ? Composed((*points)[i], (*points)[i + 1]) : 0;
        changed = changed || letter != 0;
        AppendUtf8(composed, letter != 0 ? letter : (*points)[i]);
        // Skips the mark just merged. A composed letter is not tried against a second mark: "e"
        // with U+0301 twice gives U+00E9 followed by the second mark.
        i += letter != 0;
    }
    return changed ? std::optional(composed) : std::nullopt;
}

// Not the opposite of IsUtf8: stray bytes do not count. E9 before a space, as in Latin-1 text,
// gives false, while the overlong C0 AF gives true.
bool MalformedUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        // Past the end this yields 0, which is no continuation byte, so a sequence cut off by the
        // end of text is not taken as shaped.
        return i < text.size() ? static_cast<unsigned char>(text[i]) : static_cast<unsigned char>(0);
    };
    const auto continuation = [&](std::size_t i) { return byte(i) >= 0x80 && byte(i) <= 0xBF; };
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length > 0) {
            i += length;
            continue;
        }
        const unsigned char lead = byte(i);
        const std::size_t length = lead >= 0xC0 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF7 ? 4
                                                                  : 0;
        bool shaped = length > 0;
        for (std::size_t k = 1; k < length; ++k)
            shaped = shaped && continuation(i + k);
        // A sequence of UTF-8's shape that Utf8SequenceLength refuses is overlong, a surrogate or too high.
        if (shaped)
            return true;
        // Moves on by a single byte, so that a sequence starting right after a stray lead byte is
        // still examined.
        ++i;
    }
    return false;
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string converted;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80)
            converted += static_cast<char>(c);
        else {
            // A Latin-1 byte is its own code point, at most U+00FF, so two bytes always suffice
            // and the first is C2 or C3: E9 becomes C3 A9.
            converted += static_cast<char>(0xC0 | (c >> 6));
            converted += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return converted;
}

} // namespace flesscheck
