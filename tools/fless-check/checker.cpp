// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/checker.h"

#include "data/linereader.h"
#include "data/riverparser.h"
#include "data/vocabulary.h"
#include "tools/fless-check/alignment.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/listing.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/watchedsource.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace flesscheck {

namespace {

using tavrino::AskedRivers;
using tavrino::FieldLine;
using tavrino::ParseEnd;
using tavrino::RiverField;
using tavrino::Rivers;

// More empty lines in a row than a record has fields all read alike: the quiz skips them where a record
// starts, and a record fills up within six. So a long run is kept only this long.
constexpr long long LongestEmptyRun = 12;

class Collector final : public tavrino::RiverParseObserver {
public:
    explicit Collector(WatchedSource& source) : source_(source) {}

    void FieldRead(const FieldLine& line) override {
        if (line.Missing)
            return;
        AddEmpty(line.Line);
        lines.push_back(
            {line.Line, std::string(line.Bytes), line.Bytes.empty() && source_.MadeByLfCr(line.Line)});
        if (line.Record == AskedRivers && line.Field == RiverField::MouthRiver)
            source_.QuizStopsAfter(line.Line);
    }
    void Ended(const ParseEnd& parsed) override {
        end = parsed;
        if (parsed.LineAfterRecords) {
            AddEmpty(*parsed.LineAfterRecords);
            lines.push_back({*parsed.LineAfterRecords, std::nullopt});
        } else
            AddEmpty(parsed.LastLine + 1);
    }

    // A line read on past where the parser stopped.
    void AddReadOn(long long number, const std::string& bytes) {
        const bool empty = bytes.empty();
        emptyRun_ = empty ? emptyRun_ + 1 : 0;
        if (emptyRun_ <= LongestEmptyRun)
            lines.push_back({number, bytes, empty && source_.MadeByLfCr(number)});
    }

    std::vector<FileLine> lines; // every line up to where the parser stopped
    ParseEnd end;

private:
    // The empty lines the parser skipped before line `number`.
    void AddEmpty(long long number) {
        const long long from = lines.empty() ? 1 : lines.back().Number + 1;
        for (long long n = std::max(from, number - LongestEmptyRun); n < number; ++n)
            lines.push_back({n, std::string()});
    }

    WatchedSource& source_;
    long long emptyRun_ = 0;
};

int FieldsLeft(const Alignment& alignment) {
    const Slot end = alignment.End;
    return end.Record > AskedRivers ? 0 : (AskedRivers - end.Record + 1) * FieldsPerRecord - end.Field;
}

// The quiz reads no further than its fifteenth record, but mended records may need the lines after it:
// reads on from the line the parser stopped at, by the quiz's line rules, until they are full and the
// first line after them is found. Returns the last line read, or nothing when the input goes on.
std::optional<long long> ReadOn(WatchedSource& watched, Collector& collector) {
    const long long first = *collector.end.LineAfterRecords;
    collector.lines.pop_back(); // that line, unread so far
    watched.Rewind(first);
    tavrino::LineReader reader(watched);
    std::string text;
    Alignment meant = Align(collector.lines, true);
    do {
        for (int wanted = std::max(FieldsLeft(meant), 1); wanted > 0;) {
            if (reader.AtEnd())
                return std::max(first + reader.LastLine() - 1, first);
            const long long number = first + reader.LineNumber() - 1;
            reader.TakeLine(text);
            collector.AddReadOn(number, text);
            reader.SkipLineEnd();
            if (!text.empty())
                --wanted;
        }
        meant = Align(collector.lines, true);
    } while (FieldsLeft(meant) > 0 || !meant.AfterRecords);
    return std::nullopt;
}

constexpr std::array<std::string_view, FieldsPerRecord> FieldNames{
    "river", "source place", "source country", "mouth place", "mouth country", "flows into"};

std::string RecordName(int record) {
    return "record " + std::to_string(record) + " (" + std::string(Rivers[record]) + ")";
}

std::optional<std::string> Diagnose(std::string_view bytes, Slot slot) {
    switch (slot.Field) {
    case 0:
        return DiagnoseRiverName(bytes, slot.Record);
    case 1:
    case 3:
        return DiagnosePlace(bytes);
    case 2:
    case 4:
        return DiagnoseCountry(bytes);
    default:
        return DiagnoseMouthRiver(bytes);
    }
}

std::string Count(int n) {
    constexpr std::array<std::string_view, 13> words{"no",   "one",    "two",   "three", "four",
                                                     "five", "six",    "seven", "eight", "nine",
                                                     "ten",  "eleven", "twelve"};
    return n >= 0 && n < static_cast<int>(words.size()) ? std::string(words[static_cast<std::size_t>(n)])
                                                        : std::to_string(n);
}

// The lines of the file with the fields the quiz puts them in, and the fields the editor meant.
struct Readings {
    const std::vector<FileLine>& lines;
    Alignment quiz;
    Alignment meant;
};

// What a step does to the lines after it, up to the next step: the quiz reads them one field off until
// an empty line between records takes up the slack, if one does.
std::string Shifted(const Readings& readings, std::size_t step) {
    const Step& at = readings.meant.Steps[step];
    const auto& steps = readings.meant.Steps;
    const std::size_t until = step + 1 < steps.size() ? steps[step + 1].At : readings.lines.size();
    std::optional<std::size_t> lastOff;
    bool healed = false;
    bool byOne = true;
    for (std::size_t i = at.Extra ? at.At + 1 : at.At; i < until; ++i) {
        const auto& meant = readings.meant.Slots[i];
        if (!meant)
            continue;
        const auto& quiz = readings.quiz.Slots[i];
        if (quiz == meant) {
            healed = lastOff.has_value();
            continue;
        }
        healed = false;
        lastOff = i;
        const auto index = [](const Slot& slot) { return slot.Record * FieldsPerRecord + slot.Field; };
        // A line the quiz leaves out of its records is off by however much; only one it files counts.
        byOne = byOne && (!quiz || std::abs(index(*quiz) - index(*meant)) == 1);
    }
    if (!lastOff)
        return "";
    const std::string which =
        healed ? "the lines after it, up to line " + std::to_string(readings.lines[*lastOff].Number) + ","
        : until == readings.lines.size() && at.Where.Record < AskedRivers ? "the records after it"
                                                                          : "the lines after it";
    return "; " + which + " are shifted" + (byOne ? " by one line" : "");
}

std::vector<Finding> StepFindings(const Readings& readings) {
    const auto& steps = readings.meant.Steps;
    std::vector<Finding> findings;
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
            firstLfCr = findings.size();
            what = "an empty line inside record " + std::to_string(record) +
                   ", made by LF followed by CR, which counts as two line ends here and in the line numbers "
                   "of this report";
        } else if (step.Extra && line.Bytes && line.Bytes->empty())
            what = "an empty line inside record " + std::to_string(record);
        else {
            int length = FieldsPerRecord;
            for (const Step& other : steps)
                if (other.Where.Record == record && !readings.lines[other.At].MadeByLfCr)
                    length += other.Extra ? 1 : -1;
            what = "record " + std::to_string(record) + " has " + Count(length) + " lines: ";
            what += step.Extra ? Shown(line.Bytes.value_or("")) + " seems one too many"
                               : "the line for " +
                                     std::string(FieldNames[static_cast<std::size_t>(step.Where.Field)]) +
                                     " seems to be missing before this one";
        }
        findings.push_back({line.Number, RecordName(record) + ": " + what + Shifted(readings, k)});
    }
    if (moreLfCr > 0)
        findings[*firstLfCr].Text += "; every later LF CR inside a record does the same";
    return findings;
}

// What the quiz lacks when the lines run out before the fifteenth record is full.
void EndFindings(const Readings& readings, long long endLine, std::vector<Finding>& findings) {
    const Slot end = readings.meant.End;
    if (end.Record > AskedRivers)
        return;
    if (end.Field > 0) {
        std::vector<std::string> missing;
        for (int field = end.Field; field < FieldsPerRecord; ++field)
            missing.push_back(std::string(FieldNames[static_cast<std::size_t>(field)]));
        findings.push_back(
            {endLine, RecordName(end.Record) + ": the file ends inside this record; " + Listed(missing) +
                          (missing.size() == 1 ? " is missing: its question is still asked"
                                               : " are missing: their questions are still asked") +
                          ", and " + std::string(OnlyAnEmptyAnswer)});
    }
    const int held = end.Field > 0 ? end.Record : end.Record - 1;
    if (held >= AskedRivers)
        return;
    std::vector<std::string> rivers;
    for (int n = held + 1; n <= AskedRivers; ++n)
        rivers.push_back(std::string(Rivers[n]));
    findings.push_back(
        {endLine, "the file holds " + (held == 0 ? std::string("none") : std::to_string(held)) + " of the " +
                      std::to_string(AskedRivers) + " records: questions on " + Listed(rivers) +
                      " are still asked, and " + std::string(OnlyAnEmptyAnswer)});
}

void AfterRecordsFinding(const Readings& readings, std::vector<Finding>& findings) {
    const auto meant = readings.meant.AfterRecords;
    const auto quiz = readings.quiz.AfterRecords;
    if (!meant)
        return;
    const long long line = readings.lines[*meant].Number;
    if (quiz && *meant >= *quiz)
        findings.push_back(
            {line, "this and any later lines come after the fifteenth record; the quiz ignores them"});
    else
        findings.push_back({line, "once the lines above are mended, this and any later lines come after the "
                                  "fifteenth record, where the quiz ignores them"});
}

} // namespace

std::vector<Finding> CheckRivers(tavrino::ByteSource& source) {
    WatchedSource watched(source);
    Collector collector(watched);
    tavrino::TLuxRivers table;
    tavrino::ParseRivers(watched, table, &collector);
    const ParseEnd& end = collector.end;
    // Where the quiz stops reading: at a byte 26, or at the last line.
    long long endLine = end.MarkLine.value_or(std::max(end.LastLine, 1LL));
    // Mended records that take in the line the quiz ignores, or need more, need what comes after it.
    if (end.LineAfterRecords && !Align(collector.lines, true).AfterRecords)
        if (const auto last = ReadOn(watched, collector))
            endLine = *last;
    const Readings readings{collector.lines, Align(collector.lines, false), Align(collector.lines, true)};

    std::vector<Finding> findings = StepFindings(readings);
    for (std::size_t i = 0; i < readings.lines.size(); ++i)
        if (const auto& slot = readings.meant.Slots[i]; slot && readings.lines[i].Bytes)
            if (auto problem = Diagnose(*readings.lines[i].Bytes, *slot))
                findings.push_back({readings.lines[i].Number,
                                    RecordName(slot->Record) + ", " +
                                        std::string(FieldNames[static_cast<std::size_t>(slot->Field)]) +
                                        ": " + *problem});
    const bool truncated = readings.quiz.End.Record <= AskedRivers && readings.quiz.End.Field > 0;
    // A byte 26 at the start of a line between records, with nothing behind it, cuts nothing.
    if (end.MarkLine && (end.BytesAfterMark || truncated || end.LastLine == *end.MarkLine))
        findings.push_back(
            {*end.MarkLine, "byte 26 (Ctrl-Z) ends the file here; the quiz reads nothing after it"});
    // A file not read to its end cannot be said to end early.
    if (!watched.Late())
        EndFindings(readings, endLine, findings);
    AfterRecordsFinding(readings, findings);
    if (const auto& late = watched.Late())
        findings.push_back({late->Line, "reading on from here fails (" + std::string(late->Error.what()) +
                                            ", error code " + std::to_string(late->Error.ErrorCode) +
                                            "), so the rest of the file is not checked; the quiz stops "
                                            "reading before this and is not affected"});
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
    return findings;
}

} // namespace flesscheck
