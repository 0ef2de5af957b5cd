// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-parser.h"
#include "data/river-records.h"
#include "tests/support/recording-observer.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrino::fuzz {

struct ReferenceParse {
    TLuxRivers Table;
    std::vector<testing::SeenLine> Lines; // every line up to a byte 26, as an observer that reads on sees it
    ParseEnd End;                         // what such an observer is told at the end
};

// The slow, obvious reading of the data file: cut the bytes at the first byte 26, split all of them into
// lines, then walk the lines. Shares no code with the parser, so the two can be compared.
ReferenceParse ParseByReference(std::string_view bytes);

// The country a one-letter code line stands for, or empty.
std::string ReferenceCountry(std::string_view code);

} // namespace tavrino::fuzz
