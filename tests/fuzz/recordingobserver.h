// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/riverparser.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrino::fuzz {

// A field line kept beyond the call: the parser's bytes live only until its next read.
struct SeenField {
    int Record;
    RiverField Field;
    long long Line;
    std::string Bytes;
    bool Missing;
};

// Writes down everything the parser tells its observer, for the checks to compare afterwards.
class RecordingObserver final : public RiverParseObserver {
public:
    void FieldRead(const FieldLine& line) override {
        Fields.push_back({line.Record, line.Field, line.Line, std::string(line.Bytes), line.Missing});
    }
    void Ended(const ParseEnd& end) override {
        Ends.push_back(end);
        FieldsWhenEnded = Fields.size();
    }

    std::vector<SeenField> Fields;
    std::vector<ParseEnd> Ends;
    std::size_t FieldsWhenEnded = 0;
};

} // namespace tavrino::fuzz
