// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/riverparser.h"
#include "data/rivers.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrino::fuzz {

// One line of a record as the reference parse assigned it.
struct ReferenceField {
    long long Line; // counted from 1; 0 when the input ended before it
    std::string Bytes;
};

struct ReferenceParse {
    TLuxRivers Table;
    std::vector<ReferenceField> Fields; // six per record, in file order
    ParseEnd End;                       // what a parser with an observer reports
};

// The slow, obvious reading of the data file: cut the bytes at the first byte 26, split all of them into
// lines, then walk the lines. Shares no code with the parser, so the two can be compared.
ReferenceParse ParseByReference(std::string_view bytes);

// The country a one-letter code line stands for, or empty.
std::string ReferenceCountry(std::string_view code);

} // namespace tavrino::fuzz
