// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/wording.h"

#include "data/riverparser.h"
#include "data/riverrecords.h"
#include "data/vocabulary.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/listing.h"
#include "tools/fless-check/shown.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace flesscheck {

namespace {

using tavrino::AskedRivers;
using tavrino::Rivers;

// Field 0 to 5 of a slot.
const tavrino::RecordField& FieldAt(int field) {
    // Slot fields count from 0 while the values of RiverField used here count from 1, so field 0
    // becomes the value 1 and field 5 the value 6.
    return tavrino::FieldOf(static_cast<tavrino::RiverField>(field + 1));
}

std::string FieldName(int field) {
    return std::string(FieldAt(field).FindingName);
}

// The record number indexes Rivers directly and without a range check. Records count from 1, so
// callers have to pass the number of a record that Rivers has an entry for.
std::string RecordName(int record) {
    return "record " + std::to_string(record) + " (" + std::string(Rivers[record]) + ")";
}

// Returns nothing when there is no problem to tell; FieldFindings then adds no finding. The
// likeness matters to places and mouth rivers, while the record's own name and countries are
// judged without it.
std::optional<std::string> Diagnose(std::string_view bytes, Slot slot, Reading reading,
                                    const Likeness* likeness) {
    // The record's own name is held to the river of its record.
    if (slot.Field == 0)
        return DiagnoseRiverName(bytes, slot.Record, reading);
    switch (FieldAt(slot.Field).Value) {
    case tavrino::FieldValue::Place:
        return DiagnosePlace(bytes, reading, likeness);
    case tavrino::FieldValue::Country:
        return DiagnoseCountry(bytes, reading);
    default:
        return DiagnoseMouthRiver(bytes, reading, likeness);
    }
}

// Spells 0 to 12 as words and gives other numbers in digits: 7 becomes "seven", 0 becomes "no", 13
// stays "13".
std::string Count(int n) {
    constexpr std::array<std::string_view, 13> words{"no",   "one",    "two",   "three", "four",
                                                     "five", "six",    "seven", "eight", "nine",
                                                     "ten",  "eleven", "twelve"};
    // The sign is tested before the cast, since a negative number cast to size_t would become a
    // huge index.
    return n >= 0 && n < static_cast<int>(words.size()) ? std::string(words[static_cast<std::size_t>(n)])
                                                        : std::to_string(n);
}

// What a step does to the lines after it, up to the next step: the quiz reads them one field off until
// an empty line between records takes up the slack, if one does.
std::string Shifted(const Readings& readings, std::size_t step) {
    // The pointer is followed untested: StepFindings, the caller, has already returned when
    // nothing is to be mended.
    const Alignment& meant = *readings.mended;
    const Step& at = meant.Steps[step];
    const auto& steps = meant.Steps;
    // One past the last line that this step answers for. The lines from the next step on belong to
    // that step's finding.
    const std::size_t until = step + 1 < steps.size() ? steps[step + 1].At : readings.lines.size();
    std::optional<std::size_t> lastOff;
    bool healed = false;
    bool byOne = true;
    // An extra line is itself the fault, so the comparison starts after it. For a missing line, At
    // is the line that follows the gap and is already off, so it is compared too.
    for (std::size_t i = at.Extra ? at.At + 1 : at.At; i < until; ++i) {
        const auto& meantSlot = meant.Slots[i];
        if (!meantSlot)
            continue;
        const auto& quiz = readings.lines[i].Quiz;
        if (quiz == meantSlot) {
            // A line that agrees heals the shift only if an earlier one was off. A later line that
            // is off takes this back, so at the end healed means that the last line compared
            // agrees again.
            healed = lastOff.has_value();
            continue;
        }
        healed = false;
        lastOff = i;
        // Numbering the slots through makes a shift across a record's border count as one. With
        // six fields, record 2 field 5 is 17 and record 3 field 0 is 18.
        const auto index = [](const Slot& slot) { return slot.Record * FieldsPerRecord + slot.Field; };
        // A line the quiz leaves out of its records is off by however much; only one it files counts.
        byOne = byOne && (!quiz || std::abs(index(*quiz) - index(*meantSlot)) == 1);
    }
    // When the quiz reads the lines after the step as they were meant, the empty string leaves the
    // finding without a clause on shifting.
    if (!lastOff)
        return "";
    // A healed shift names its last wrong line. One that lasts to the end of the file is told in
    // records, unless the step is in the last record asked; one that lasts to the next step is
    // told in lines.
    const std::string which =
        healed ? "the lines after it, up to line " + std::to_string(readings.lines[*lastOff].Number) + ","
        : until == readings.lines.size() && at.Where.Record < AskedRivers ? "the records after it"
                                                                          : "the lines after it";
    return "; " + which + " are shifted" + (byOne ? " by one line" : "");
}

} // namespace

std::vector<Finding> StepFindings(const Readings& readings) {
    std::vector<Finding> findings;
    if (!readings.mended)
        return findings;
    const auto& steps = readings.mended->Steps;
    // An index rather than a pointer or reference, because push_back may move the findings.
    std::optional<std::size_t> firstLfCr;
    int moreLfCr = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        const FileLine& line = readings.lines[step.At];
        const int record = step.Where.Record;
        std::string what;
        if (line.MadeByLfCr && step.Extra) {
            // One line-end habit is one fault, however many lines it touches.
            if (firstLfCr) {
                ++moreLfCr;
                continue;
            }
            // Nothing is added before the push at the end of this pass, so the present size is the
            // index that this finding gets.
            firstLfCr = findings.size();
            what = "an empty line inside record " + std::to_string(record) +
                   ", made by LF followed by CR, which counts as two line ends here and in the line numbers "
                   "of this report";
        } else if (step.Extra && line.Bytes && line.Bytes->empty())
            what = "an empty line inside record " + std::to_string(record);
        else {
            // The record's length is worked out from its steps: six, plus one for an extra line,
            // less one for a missing one. One extra line gives "seven", two missing ones give
            // "four". Empty lines made by LF CR are left out, as they have a finding of their own.
            int length = FieldsPerRecord;
            for (const Step& other : steps)
                if (other.Where.Record == record && !readings.lines[other.At].MadeByLfCr)
                    length += other.Extra ? 1 : -1;
            what = "record " + std::to_string(record) + " has " + Count(length) + " lines: ";
            what += step.Extra ? Shown(line.Bytes.value_or("")) + " seems one too many"
                               : "the line for " + FieldName(step.Where.Field) +
                                     " seems to be missing before this one";
        }
        findings.push_back({line.Number, RecordName(record) + ": " + what + Shifted(readings, k)});
    }
    // The note waits until the loop has seen whether more of them follow. A count above zero means
    // that firstLfCr is set, so it can be followed here.
    if (moreLfCr > 0)
        findings[*firstLfCr].Text += "; every later LF CR inside a record does the same";
    return findings;
}

std::vector<Finding> FieldFindings(const LineFits& fits, const Alignment& alignment) {
    const std::vector<FileLine>& lines = fits.Source();
    std::vector<Finding> findings;
    // Slots runs parallel to the lines, so one index serves both. The slot and the bytes are
    // tested before they are used: a line filed in no field, or one without bytes, is passed over,
    // as is a line already accepted for its field.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto& slot = alignment.Slots[i]; slot && lines[i].Bytes && !Accepted(lines[i], *slot))
            // What a line the quiz files elsewhere would make the quiz do holds once the file is mended.
            if (auto problem =
                    Diagnose(*lines[i].Bytes, *slot, slot == lines[i].Quiz ? Reading::Quiz : Reading::Mended,
                             fits.Known(i)))
                findings.push_back({lines[i].Number, RecordName(slot->Record) + ", " +
                                                         FieldName(slot->Field) + ": " + *problem});
    return findings;
}

// Can add two findings: one for a record broken off in the middle, and one for the records that
// are not there. End is the slot that the next line would have filled, so {4, 2} means that record
// 4 lacks its fields 2 to 5.
void EndFindings(const Readings& readings, long long endLine, std::vector<Finding>& findings) {
    const Slot end = readings.Meant().End;
    if (end.Record > AskedRivers)
        return;
    const Reading reading = end == readings.quiz.End ? Reading::Quiz : Reading::Mended;
    if (end.Field > 0) {
        std::vector<std::string> missing;
        for (int field = end.Field; field < FieldsPerRecord; ++field)
            missing.push_back(FieldName(field));
        findings.push_back(
            {endLine, RecordName(end.Record) + ": " +
                          Claim(reading, "the file ends inside this record; " + Listed(missing) +
                                             (missing.size() == 1 ? " is missing: its question is still asked"
                                                                  : " are missing: their questions are still "
                                                                    "asked") +
                                             ", and " + std::string(OnlyAnEmptyAnswer))});
    }
    // A record that has been started counts as held, since the finding above covers its gaps: an
    // end at {4, 2} holds four records, one at {4, 0} holds three. The readings are compared by
    // this number, because where inside a record they end does not change the list of rivers.
    const auto held = [](Slot slot) { return slot.Field > 0 ? slot.Record : slot.Record - 1; };
    const int records = held(end);
    if (records >= AskedRivers)
        return;
    std::vector<std::string> rivers;
    for (int n = records + 1; n <= AskedRivers; ++n)
        rivers.push_back(std::string(Rivers[n]));
    findings.push_back(
        {endLine, Claim(records == held(readings.quiz.End) ? Reading::Quiz : Reading::Mended,
                        "the file holds " + (records == 0 ? std::string("none") : std::to_string(records)) +
                            " of the " + std::to_string(AskedRivers) + " records: questions on " +
                            Listed(rivers) + " are still asked, and " + std::string(OnlyAnEmptyAnswer))});
}

void AfterRecordsFinding(const Readings& readings, std::vector<Finding>& findings) {
    const auto meant = readings.Meant().AfterRecords;
    const auto quiz = readings.quiz.AfterRecords;
    if (!meant)
        return;
    const long long line = readings.lines[*meant].Number;
    // The quiz ignores the line already if its own records end at or before it. If they end later,
    // or not at all, the quiz still reads this line, and the finding holds only after mending.
    if (quiz && *meant >= *quiz)
        findings.push_back(
            {line, "this and any later lines come after the fifteenth record; the quiz ignores them"});
    else
        findings.push_back({line, "once the lines above are mended, this and any later lines come after the "
                                  "fifteenth record, where the quiz ignores them"});
}

Finding MarkFinding(long long line) {
    return {line, "byte 26 (Ctrl-Z) ends the file here; the quiz reads nothing after it"};
}

Finding LateFailureFinding(const tavrino::ReadFailure& failure) {
    return {failure.Line, "reading on from here fails (" + std::string(failure.Error.what()) +
                              ", error code " + std::to_string(failure.Error.ErrorCode) +
                              "), so the rest of the file is not checked; the quiz stops reading before this "
                              "and is not affected"};
}

} // namespace flesscheck
