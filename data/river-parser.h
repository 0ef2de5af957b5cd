// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/byte-source.h"
#include "data/line-reader.h"
#include "data/river-records.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrino {

// Whether a line that stands where a record would start is passed over instead: an empty one is. Inside a
// record every line counts.
inline bool SkippedWhereARecordStarts(std::string_view line) {
    return line.empty();
}

// What the parser made of a line.
enum class LineUse {
    Field,        // stored into a field of a record
    Skipped,      // an empty line where a record starts, which the quiz passes over
    AfterRecords, // read on past the fifteenth record, at the observer's request
};

// One line as the parser read it.
struct ReadLine {
    long long Number;       // counted from 1
    std::uint64_t Start;    // the offset of its first byte in the input
    std::uint64_t Stop;     // the offset just past its last byte, where its line end starts
    LineEnd End;            // what ended it
    std::string_view Bytes; // as read; for a country field, before it was decoded. Valid until the next
                            // line, except that for a place or river field it is the string stored in the
                            // table, so it lives as long as that.
    LineUse Use;
    int Record = 0;                       // for a field: the record it was stored in
    RiverField Field = RiverField::River; // for a field: which one
};

// How the input ended.
struct ParseEnd {
    int Records = 0;
    long long LastLine = 0;            // the last line the parser read; 0 when there was none
    std::optional<long long> MarkLine; // the line on which a byte 26 ended the input
    bool BytesAfterMark = false;       // bytes follow that byte 26 (all ignored)
};

// Learns what the parser saw, for tools that explain the file to its editor. With an observer the parser
// also reads past a byte 26 to fill in ParseEnd, and past the fifteenth record for as long as the observer
// asks; without one it reads only what the table needs.
class RiverParseObserver {
public:
    virtual ~RiverParseObserver() = default;

    // Each line, once its line end is known.
    virtual void LineRead(const ReadLine& line) = 0;

    // After the fifteenth record, before each further line: whether to read it.
    virtual bool ReadOn() { return false; }

    // A read failed. Where the quiz reads, the failure then goes on to the caller, as it does for the
    // quiz. Once the quiz has read all it reads (quizDone), it would never have made that read: the input
    // ends there instead, and the parser goes on to Ended.
    virtual void ReadFailed(const ReadFailure& failure, bool quizDone) = 0;

    virtual void Ended(const ParseEnd& end) = 0;
};

// Fills LuxRivers[1..15] from source by the data file's rules. A failure of the source propagates at
// once, and what was stored until then stays in the table.
void ParseRivers(ByteSource& source, TLuxRivers& LuxRivers, RiverParseObserver* observer = nullptr);

// The country whose one-letter code is line, or empty when line is no such code.
std::string_view DecodeCountry(std::string_view line);

} // namespace tavrino
