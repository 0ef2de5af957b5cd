// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/io-errors.h"
#include "data/line-reader.h"
#include "tools/fless-check/alignment.h"
#include "tools/fless-check/finding.h"

#include <optional>
#include <string>
#include <vector>

// The findings and their wording, from the readings of the lines.
namespace flesscheck {

// The lines of the file with the fields the quiz puts them in, and the fields the editor meant.
struct Readings {
    const std::vector<FileLine>& Lines;
    const Reach& Quiz;
    const Alignment* Mended; // nothing when the editor meant what the quiz reads

    const Reach& Meant() const { return Mended ? *Mended : Quiz; }
};

// A line too many or too few inside a record, one finding at each, with what it does to the lines after it.
std::vector<Finding> StepFindings(const Readings& readings);

// What is wrong with the value of each line that the alignment files.
std::vector<Finding> FieldFindings(const LineFits& fits, const Alignment& alignment);

// What the quiz lacks when the lines run out before the fifteenth record is full, on line endLine.
void EndFindings(const Readings& readings, long long endLine, std::vector<Finding>& findings);

// The first line that is not empty after the fifteenth record.
void AfterRecordsFinding(const Readings& readings, std::vector<Finding>& findings);

// The file's whole text saved as UTF-16, told by its first line: one finding instead of one for each line.
std::optional<Finding> Utf16Finding(const std::vector<FileLine>& lines);

// One note for a file saved in a one-byte code page (Latin-1 or Windows-1252), at its first line that is
// not UTF-8, beside the findings of its values.
std::optional<Finding> CodePageFinding(const std::vector<FileLine>& lines);

// A byte 26 on line `line` that cuts the file short.
Finding MarkFinding(long long line);

// What an I/O error means, in words, where the quiz's own message gives only its code.
std::string IoErrorMeaning(const tavrino::EInOutError& error);

// A read that fails after what the quiz reads.
Finding LateFailureFinding(const tavrino::ReadFailure& failure);

} // namespace flesscheck
