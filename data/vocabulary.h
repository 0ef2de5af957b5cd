// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/one-based.h"

#include <string_view>

namespace tavrino {

// The built-in tables of the quiz: UTF-8, compared byte for byte.
using TCountries = OneBased<std::string_view, 4>;
using TPlaces = OneBased<std::string_view, 28>;
using TRivers = OneBased<std::string_view, 17>;

// A country's one-letter code in the data file is the first letter of its name here.
extern const TCountries Countries;
extern const TPlaces Places;

// Entries 1..15 are the rivers asked about; 16 and 17 only occur as answers.
extern const TRivers Rivers;

// How many of the rivers are asked about.
inline constexpr int AskedRivers = 15;

} // namespace tavrino
