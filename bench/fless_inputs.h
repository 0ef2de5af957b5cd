// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The files fless-check is measured on, all made in memory from the shipped one:
//   shipped   the shipped file
//   place10m  the shipped file with its first source place replaced by a 10 MiB line
//   lfcr      the shipped file with every line ended by LF CR, which doubles its lines
//   faults    the shipped file with a fault in nearly every line: misspelt places, lower-case and unknown
//             country codes, trailing blanks, and lines too many and too few
struct FlessInput {
    std::string Name;
    std::string Bytes;
};

// Throws std::runtime_error when the shipped file cannot be opened or has fewer than two lines.
std::vector<FlessInput> FlessInputs(const char* shippedPath);
