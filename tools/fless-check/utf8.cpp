// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace flesscheck {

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
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0)
            return std::nullopt;
        const auto lead = static_cast<unsigned char>(text[0]);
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
            std::memcpy(&word, text.data() + ascii, sizeof word);
            if ((word & 0x8080808080808080) != 0)
                break;
        }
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

std::string Latin1ToUtf8(std::string_view text) {
    std::string converted;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80)
            converted += static_cast<char>(c);
        else {
            converted += static_cast<char>(0xC0 | (c >> 6));
            converted += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return converted;
}

} // namespace flesscheck
