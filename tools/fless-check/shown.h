// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace flesscheck {

// A value in double quotes as stored, with what a terminal would hide or garble written as escapes: bytes
// that are not UTF-8, control characters, the no-break space and Unicode's invisible format characters and
// line and paragraph separators (the byte-order mark, the soft hyphen, U+200B, U+202E, U+2028 ...) as \xNN,
// and a backslash or double quote with a backslash before it. A value of more than ShownCharacters characters
// is cut after that many, each escape counting as one, and followed by its whole length in bytes.
std::string Shown(std::string_view value);

inline constexpr std::size_t ShownCharacters = 60;

} // namespace flesscheck
