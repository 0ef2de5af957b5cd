// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

// The files fless-check is measured on, all made in memory from the shipped one:
//   shipped   the shipped file
//   place10m  the shipped file with its first source place replaced by a 10 MiB line
//   lfcr      the shipped file with every line ended by LF CR, which doubles its lines
//   faults    the shipped file with a fault in nearly every line: misspelt places, lower-case and unknown
//             country codes, trailing blanks, and lines too many and too few
inline constexpr std::array<std::string_view, 4> FlessInputNames{"shipped", "place10m", "lfcr", "faults"};

// The shipped file's bytes. Throws std::runtime_error when it cannot be opened or has fewer than two lines.
std::string ReadShipped(const char* path);

// The input of that name, made from the shipped file's bytes. Throws std::invalid_argument for another name.
std::string FlessInput(const std::string& shipped, std::string_view name);
