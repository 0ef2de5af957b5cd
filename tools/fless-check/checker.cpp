// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/checker.h"

#include "data/river-parser.h"
#include "data/vocabulary.h"
#include "tools/fless-check/alignment.h"
#include "tools/fless-check/collector.h"
#include "tools/fless-check/wording.h"

#include <algorithm>
#include <new>
#include <vector>

namespace flesscheck {

std::vector<Finding> CheckRivers(tavrino::ByteSource& source) {
    Collector collector;
    // Owns the lines of the fields, which the collector refers to.
    tavrino::TLuxRivers table;
    try {
        tavrino::ParseRivers(source, table, &collector);
    } catch (const std::bad_alloc&) {
        throw LineOutOfMemory(collector.ReadingLine());
    }
    if (auto utf16 = Utf16Finding(collector.Lines))
        return {*utf16};
    const tavrino::ParseEnd& end = collector.End;
    // A byte 26 after a line that comes after the records cuts nothing the quiz or the mended records read.
    // Lines count from 1, so 0 is none.
    const long long markLine = collector.LinesAfterRecords() ? 0 : end.MarkLine.value_or(0);
    // Where reading stops: at a byte 26, or at the last line.
    const long long endLine = markLine > 0 ? markLine : std::max(end.LastLine, 1LL);
    const Reach quiz = QuizReach(collector.Lines);
    // When every line the quiz files is right for its field, there is nothing to mend: the editor meant
    // what the quiz reads, and the weighing of every line for a mend is saved.
    const Alignment* mended = nullptr;
    std::vector<Finding> fieldFindings;
    if (collector.AnyFieldFinding()) {
        mended = &collector.Meant();
        fieldFindings = FieldFindings(collector.Fits, *mended);
    }
    const Readings readings{collector.Lines, quiz, mended};

    std::vector<Finding> findings = StepFindings(readings);
    findings.insert(findings.end(), fieldFindings.begin(), fieldFindings.end());
    const bool truncated =
        readings.Quiz.End.Record <= tavrino::AskedRivers && readings.Quiz.End.Field != RiverField::River;
    // A byte 26 at the start of a line between records, or after the fifteenth record, with nothing behind
    // it, cuts nothing.
    const bool allRecords = readings.Quiz.End.Record > tavrino::AskedRivers;
    if (markLine > 0 && (end.BytesAfterMark || truncated || (end.LastLine == markLine && !allRecords)))
        findings.push_back(MarkFinding(markLine));
    // A file not read to its end cannot be said to end early.
    if (!collector.Late)
        EndFindings(readings, endLine, findings);
    AfterRecordsFinding(readings, findings);
    if (auto note = CodePageFinding(collector.Lines))
        findings.push_back(*note);
    if (const auto& late = collector.Late)
        findings.push_back(LateFailureFinding(*late));
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
    return findings;
}

} // namespace flesscheck
