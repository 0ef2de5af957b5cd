// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/bytesource.h"

#include <array>
#include <cstddef>
#include <string>

namespace tavrino {

// Splits a byte source into lines by the data file's own rules, which no library follows: a line ends at
// LF, CR or CR LF (so LF CR is two ends), and byte 26 ends the input for good. Reads in chunks, so a line
// may be of any length and nothing past the last line asked for is read.
class LineReader {
public:
    explicit LineReader(ByteSource& source);

    // No byte is left, or the next one is byte 26.
    bool AtEnd();

    // Replaces line with the bytes up to the next line end, byte 26 or the end of the input; returns false
    // when the input was already at its end, so there was no line to take.
    bool TakeLine(std::string& line);

    // Skips the line end that stopped TakeLine; a byte 26 stays where it is.
    void SkipLineEnd();

    // The number of the line that TakeLine reads next, counted from 1.
    long long LineNumber() const { return lineEnds_ + 1; }

    // The number of the last line TakeLine took; 0 before the first.
    long long LastLine() const { return lastLine_; }

    // A byte 26 has been met.
    bool MetMark() const { return metMark_; }

    // Whether any byte follows the byte 26 just met. Reads past it, so nothing else may be called after.
    bool BytesAfterMark();

private:
    bool Available();

    ByteSource& source_;
    std::array<char, 16384> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool sourceEnded_ = false;
    bool metMark_ = false;
    long long lineEnds_ = 0;
    long long lastLine_ = 0;
};

} // namespace tavrino
