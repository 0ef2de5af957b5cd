// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flesscheck {

// The code points of text, or nothing when text is not well-formed UTF-8. Written by hand: the standard
// library has no UTF-8 decoder that is not deprecated.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// Whether text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Whether text holds a sequence of UTF-8's shape, a lead byte and its continuation bytes, that UTF-8 forbids:
// an overlong form, a surrogate (U+D800 to U+DFFF) or a code point beyond U+10FFFF. Such bytes come from a
// broken encoder, not from a one-byte code page.
bool MalformedUtf8(std::string_view text);

// Reads every byte as a Latin-1 character, which is what a file saved in that code page holds.
std::string Latin1ToUtf8(std::string_view text);

// text with each letter that is followed by a separate accent (a combining mark, as in decomposed text)
// written as the one precomposed letter they make, for the letters of Latin-1; nothing when text holds no
// such pair or is not UTF-8.
std::optional<std::string> ComposedAccents(std::string_view text);

// The UTF-8 of a code point.
std::string Utf8Of(char32_t point);

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text);

} // namespace flesscheck
