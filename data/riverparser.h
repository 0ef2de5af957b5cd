// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/bytesource.h"
#include "data/rivers.h"

#include <optional>
#include <string_view>

namespace tavrino {

// The six lines of a record, in the order the file holds them.
enum class RiverField { River = 1, SourcePlace, SourceCountry, MouthPlace, MouthCountry, MouthRiver };

// One line as the parser stored it into a field.
struct FieldLine {
    int Record;
    RiverField Field;
    long long Line;         // counted from 1
    std::string_view Bytes; // the line as read; for a country field, before it was decoded
    bool Missing;           // the input ended before this line, so the field got an empty one
};

// How the input ended.
struct ParseEnd {
    int Records = 0;
    long long LastLine = 0;                    // the last line the parser read; 0 when there was none
    std::optional<long long> MarkLine;         // the line on which a byte 26 ended the input
    bool BytesAfterMark = false;               // bytes follow that byte 26 (all ignored)
    std::optional<long long> LineAfterRecords; // the first non-empty line after the fifteenth record
};

// Learns what the parser saw, for tools that explain the file to its editor. With an observer the parser
// also reads past the fifteenth record and past a byte 26 to fill in ParseEnd; without one it reads only
// what the table needs.
class RiverParseObserver {
public:
    virtual ~RiverParseObserver() = default;
    virtual void FieldRead(const FieldLine& line) = 0;
    virtual void Ended(const ParseEnd& end) = 0;
};

// Fills LuxRivers[1..15] from source by the data file's rules. A failure of the source propagates at
// once, and what was stored until then stays in the table.
void ParseRivers(ByteSource& source, TLuxRivers& LuxRivers, RiverParseObserver* observer = nullptr);

// The country whose one-letter code is line, or empty when line is no such code.
std::string_view DecodeCountry(std::string_view line);

} // namespace tavrino
