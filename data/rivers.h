// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/onebased.h"
#include "data/vocabulary.h"

#include <cstdint>
#include <stdexcept>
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

// A failed file operation: what() is the message, ErrorCode the I/O error code.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int32_t code, const std::string& message) : std::runtime_error(message), ErrorCode(code) {}
    int32_t ErrorCode;
};

// Reads "fless.txt" from the current directory into LuxRivers; throws EInOutError on any I/O failure,
// keeping whatever was stored before it.
void ReadRivers(TLuxRivers& LuxRivers);

} // namespace tavrino
