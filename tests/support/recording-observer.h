// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-parser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrino::testing {

// A line as the parser reported it, kept beyond the call: its bytes live only until the next line.
struct SeenLine {
    long long Number;
    std::uint64_t Start;
    std::uint64_t Stop;
    LineEnd End;
    std::string Bytes;
    LineUse Use;
    int Record;
    RiverField Field;
    bool operator==(const SeenLine&) const = default;
};

struct SeenFailure {
    int32_t Code;
    long long Line;
    std::uint64_t Offset;
    bool QuizDone;
    bool operator==(const SeenFailure&) const = default;
};

// Writes down everything the parser tells its observer; reads on past the fifteenth record as far as the
// input goes when asked to.
class RecordingObserver final : public RiverParseObserver {
public:
    explicit RecordingObserver(bool readOn = false) : readOn_(readOn) {}

    void LineRead(const ReadLine& line) override {
        Lines.push_back({line.Number, line.Start, line.Stop, line.End, std::string(line.Bytes), line.Use,
                         line.Record, line.Field});
    }
    bool ReadOn() override { return readOn_; }
    void ReadFailed(const ReadFailure& failure, bool quizDone) override {
        Failures.push_back({failure.Error.ErrorCode, failure.Line, failure.Offset, quizDone});
    }
    void Ended(const ParseEnd& end) override {
        Ends.push_back(end);
        LinesWhenEnded = Lines.size();
    }

    std::vector<SeenLine> Lines;
    std::vector<SeenFailure> Failures;
    std::vector<ParseEnd> Ends;
    std::size_t LinesWhenEnded = 0;

private:
    bool readOn_;
};

} // namespace tavrino::testing
