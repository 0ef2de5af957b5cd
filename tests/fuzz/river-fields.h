// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-records.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrino::fuzz {

struct NamedField {
    std::string_view Name;
    std::string TLuxRiver::*Member;
    bool Country;
};

// The six fields in the order of a record's lines.
inline constexpr std::array<NamedField, 6> RiverFields{{
    {"River", &TLuxRiver::River, false},
    {"SourcePlace", &TLuxRiver::SourcePlace, false},
    {"SourceCountry", &TLuxRiver::SourceCountry, true},
    {"MouthPlace", &TLuxRiver::MouthPlace, false},
    {"MouthCountry", &TLuxRiver::MouthCountry, true},
    {"MouthRiver", &TLuxRiver::MouthRiver, false},
}};

} // namespace tavrino::fuzz
