// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace flesscheck {

// A value in double quotes as stored, with what a terminal would hide or garble written as escapes: bytes
// that are not UTF-8, control characters, every space but U+0020, and Unicode's invisible format characters,
// line and paragraph separators and the other characters that show as nothing (the byte-order mark, the soft
// hyphen, U+200B, U+202E, U+2028, the variation selectors ...) as \xNN, and a backslash or double quote with
// a backslash before it. A value of more than ShownCharacters characters is cut after that many, each escape
// counting as one, and followed by its whole length in bytes.
std::string Shown(std::string_view value);

inline constexpr std::size_t ShownCharacters = 60;

// A file's name as the report shows it: escaped as a value is, without quotes and never cut, so that it
// cannot reach the terminal as an escape sequence or break a finding's line. A backslash is doubled only
// before an "x", where it would read as an escape; elsewhere, as in a Windows path, it stands as it is.
std::string ShownName(std::string_view name);

} // namespace flesscheck
