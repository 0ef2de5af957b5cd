// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/onebased.h"

#include <string>

namespace tavrino {

// One river as the data file describes it; every field starts empty.
struct TLuxRiver {
    std::string River;
    std::string SourcePlace;
    std::string SourceCountry;
    std::string MouthPlace;
    std::string MouthCountry;
    std::string MouthRiver;

    bool operator==(const TLuxRiver&) const = default;
};

// One slot per entry of Rivers; only 1..15 are ever filled from the file.
using TLuxRivers = OneBased<TLuxRiver, 17>;

} // namespace tavrino
