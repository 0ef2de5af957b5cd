// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-parser.h"
#include "tools/fless-check/alignment.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flesscheck {

// Gathers the lines as the parser reads them. The quiz reads no further than its fifteenth record, but
// mended records may need the lines after it: the parser reads on while they are not full and the first
// line after them is not found.
class Collector final : public tavrino::RiverParseObserver {
public:
    Collector();

    void LineRead(const tavrino::ReadLine& line) override;
    bool ReadOn() override;
    void ReadFailed(const tavrino::ReadFailure& failure, bool quizDone) override;
    void Ended(const tavrino::ParseEnd& parsed) override;

    // The line the parser is reading, once the line before it is told.
    long long ReadingLine() const { return lastLine_ + 1; }

    // The lines as the editor meant them (Align), aligned again only when lines have come since, and then
    // only from where the lines that came can make a difference. Valid until lines come.
    const Alignment& Meant();

    // Whether a line that the quiz files is wrong for its field. When none is, the editor meant what the
    // quiz reads, and nothing needs mending.
    bool AnyFieldFinding() const { return anyFieldFinding_; }

    // Whether a line that is not empty comes after the fifteenth record.
    bool LinesAfterRecords() const { return firstAfter_.has_value(); }

    std::vector<FileLine> Lines; // every line up to where the parser stopped
    LineFits Fits{Lines};
    tavrino::ParseEnd End;
    std::optional<tavrino::ReadFailure> Late; // a failing read that the quiz would not have made

private:
    // The empty lines the parser skipped before line `number`. Most lines follow the one before: nothing
    // was skipped, which is told here without a call.
    void AddEmpty(long long number) {
        if (Lines.empty() || Lines.back().Number + 1 < number)
            AddSkipped(number);
    }
    void AddSkipped(long long number);
    // A line read on past where the quiz stops.
    void AddReadOn(long long number, std::string_view bytes, bool madeByLfCr);
    // A copy of a line that the table does not hold, kept while the lines refer to it.
    std::string_view Kept(std::string_view bytes);
    // A line that is not in a field of the quiz.
    FileLine Unfiled(long long number, std::string_view bytes, bool madeByLfCr = false);

    tavrino::LineEnd previousEnd_ = tavrino::LineEnd::None;
    long long lastLine_ = 0;
    std::optional<FileLine> firstAfter_;
    bool readingOn_ = false;
    int wanted_ = 0;
    long long emptyRun_ = 0;
    bool anyFieldFinding_ = false;
    // The copies of lines, in blocks that each hold many, as most lines are short.
    std::vector<std::unique_ptr<char[]>> kept_;
    std::span<char> keptRoom_;
    Aligner aligner_{Fits};
    const Alignment* meant_ = nullptr;
    std::size_t meantLines_ = 0;
};

} // namespace flesscheck
