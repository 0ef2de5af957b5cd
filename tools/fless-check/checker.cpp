// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/checker.h"

#include "data/riverparser.h"
#include "data/vocabulary.h"
#include "tools/fless-check/alignment.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/listing.h"
#include "tools/fless-check/shown.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flesscheck {

namespace {

using tavrino::AskedRivers;
using tavrino::ParseEnd;
using tavrino::ReadLine;
using tavrino::Rivers;

// More empty lines in a row than a record has fields all read alike: the quiz skips them where a record
// starts, and a record fills up within six. So a long run is kept only this long.
constexpr long long LongestEmptyRun = 12;

int FieldsLeft(const Alignment& alignment) {
    const Slot end = alignment.End;
    return end.Record > AskedRivers ? 0 : (AskedRivers - end.Record + 1) * FieldsPerRecord - end.Field;
}

// Gathers the lines as the parser reads them. The quiz reads no further than its fifteenth record, but
// mended records may need the lines after it: the parser reads on while they are not full and the first
// line after them is not found.
class Collector final : public tavrino::RiverParseObserver {
public:
    // Room for a file of fifteen records and a few empty lines, which is most of them.
    Collector() { lines.reserve(FieldsPerRecord * AskedRivers + 2 * LongestEmptyRun); }

    void LineRead(const ReadLine& line) override {
        const bool madeByLfCr = line.Bytes.empty() && previousEnd_ == tavrino::LineEnd::Lf &&
                                (line.End == tavrino::LineEnd::Cr || line.End == tavrino::LineEnd::CrLf);
        previousEnd_ = line.End;
        if (line.Use == tavrino::LineUse::Field) {
            AddEmpty(line.Number);
            // A place or river is the table's own string; a country line lives only until the next.
            const bool country = line.Field == tavrino::RiverField::SourceCountry ||
                                 line.Field == tavrino::RiverField::MouthCountry;
            lines.push_back({line.Number, country ? Kept(line.Bytes) : line.Bytes, madeByLfCr,
                             Slot{line.Record, static_cast<int>(line.Field) - 1}});
        } else if (line.Use == tavrino::LineUse::AfterRecords) {
            if (readingOn_)
                AddReadOn(line.Number, line.Bytes, madeByLfCr);
            else if (!tavrino::SkippedWhereARecordStarts(line.Bytes))
                firstAfter_ = FileLine{line.Number, Kept(line.Bytes)};
        }
        // Last, so that a copy of this line that memory cannot hold is still told as this line's.
        lastLine_ = line.Number;
    }

    bool ReadOn() override {
        if (!firstAfter_)
            return true;
        if (!readingOn_) {
            // That line goes unread unless the mended records take it in or need more.
            AddEmpty(firstAfter_->Number);
            lines.push_back({firstAfter_->Number, std::nullopt});
            if (Align(lines).AfterRecords)
                return false;
            lines.pop_back();
            wanted_ = std::max(FieldsLeft(Align(lines)), 1);
            readingOn_ = true;
            lines.push_back(*firstAfter_);
            --wanted_;
        }
        if (wanted_ > 0)
            return true;
        const Alignment meant = Align(lines);
        wanted_ = std::max(FieldsLeft(meant), 1);
        return FieldsLeft(meant) > 0 || !meant.AfterRecords;
    }

    void ReadFailed(const tavrino::ReadFailure& failure, bool quizDone) override {
        if (quizDone)
            late.emplace(failure);
    }

    void Ended(const ParseEnd& parsed) override {
        end = parsed;
        if (!firstAfter_)
            AddEmpty(parsed.LastLine + 1);
    }

    // The line the parser is reading, once the line before it is told.
    long long ReadingLine() const { return lastLine_ + 1; }

    // Whether a line that is not empty comes after the fifteenth record.
    bool LinesAfterRecords() const { return firstAfter_.has_value(); }

    std::vector<FileLine> lines; // every line up to where the parser stopped
    ParseEnd end;
    std::optional<tavrino::ReadFailure> late; // a failing read that the quiz would not have made

private:
    // The empty lines the parser skipped before line `number`.
    void AddEmpty(long long number) {
        const long long from = lines.empty() ? 1 : lines.back().Number + 1;
        for (long long n = std::max(from, number - LongestEmptyRun); n < number; ++n)
            lines.push_back({n, std::string_view()});
    }

    // A line read on past where the quiz stops.
    void AddReadOn(long long number, std::string_view bytes, bool madeByLfCr) {
        const bool skipped = tavrino::SkippedWhereARecordStarts(bytes);
        emptyRun_ = skipped ? emptyRun_ + 1 : 0;
        if (emptyRun_ <= LongestEmptyRun)
            lines.push_back({number, Kept(bytes), madeByLfCr});
        // Each line that is not passed over fills a field.
        if (!skipped)
            --wanted_;
    }

    // A copy of a line that the table does not hold, kept while the lines refer to it. A line of one byte,
    // as a country code is, is that byte of a table of them all, which saves a copy for each.
    std::string_view Kept(std::string_view bytes) {
        if (bytes.size() == 1)
            return {&EveryByte[static_cast<unsigned char>(bytes[0])], 1};
        return kept_.emplace_back(bytes);
    }

    static constexpr auto EveryByte = [] {
        std::array<char, 256> bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i);
        return bytes;
    }();

    tavrino::LineEnd previousEnd_ = tavrino::LineEnd::None;
    long long lastLine_ = 0;
    std::optional<FileLine> firstAfter_;
    bool readingOn_ = false;
    int wanted_ = 0;
    long long emptyRun_ = 0;
    std::deque<std::string> kept_;
};

constexpr std::array<std::string_view, FieldsPerRecord> FieldNames{
    "river", "source place", "source country", "mouth place", "mouth country", "flows into"};

std::string RecordName(int record) {
    return "record " + std::to_string(record) + " (" + std::string(Rivers[record]) + ")";
}

std::optional<std::string> Diagnose(std::string_view bytes, Slot slot, Reading reading) {
    switch (slot.Field) {
    case 0:
        return DiagnoseRiverName(bytes, slot.Record, reading);
    case 1:
    case 3:
        return DiagnosePlace(bytes, reading);
    case 2:
    case 4:
        return DiagnoseCountry(bytes, reading);
    default:
        return DiagnoseMouthRiver(bytes, reading);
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
    const Alignment& quiz;
    const Alignment& meant;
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

// What is wrong with the value of each line that the alignment files.
std::vector<Finding> FieldFindings(const std::vector<FileLine>& lines, const Alignment& alignment) {
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto& slot = alignment.Slots[i]; slot && lines[i].Bytes)
            // What a line the quiz files elsewhere would make the quiz do holds once the file is mended.
            if (auto problem =
                    Diagnose(*lines[i].Bytes, *slot, slot == lines[i].Quiz ? Reading::Quiz : Reading::Mended))
                findings.push_back(
                    {lines[i].Number, RecordName(slot->Record) + ", " +
                                          std::string(FieldNames[static_cast<std::size_t>(slot->Field)]) +
                                          ": " + *problem});
    return findings;
}

// What the quiz lacks when the lines run out before the fifteenth record is full.
void EndFindings(const Readings& readings, long long endLine, std::vector<Finding>& findings) {
    const Slot end = readings.meant.End;
    if (end.Record > AskedRivers)
        return;
    const Reading reading = end == readings.quiz.End ? Reading::Quiz : Reading::Mended;
    if (end.Field > 0) {
        std::vector<std::string> missing;
        for (int field = end.Field; field < FieldsPerRecord; ++field)
            missing.push_back(std::string(FieldNames[static_cast<std::size_t>(field)]));
        findings.push_back(
            {endLine, RecordName(end.Record) + ": " +
                          Claim(reading, "the file ends inside this record; " + Listed(missing) +
                                             (missing.size() == 1 ? " is missing: its question is still asked"
                                                                  : " are missing: their questions are still "
                                                                    "asked") +
                                             ", and " + std::string(OnlyAnEmptyAnswer))});
    }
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
    Collector collector;
    // Owns the lines of the fields, which the collector refers to.
    tavrino::TLuxRivers table;
    try {
        tavrino::ParseRivers(source, table, &collector);
    } catch (const std::bad_alloc&) {
        throw LineOutOfMemory(collector.ReadingLine());
    }
    const ParseEnd& end = collector.end;
    // A byte 26 after a line that comes after the records cuts nothing the quiz or the mended records read.
    // Lines count from 1, so 0 is none.
    const long long markLine = collector.LinesAfterRecords() ? 0 : end.MarkLine.value_or(0);
    // Where reading stops: at a byte 26, or at the last line.
    const long long endLine = markLine > 0 ? markLine : std::max(end.LastLine, 1LL);
    const Alignment quiz = QuizReading(collector.lines);
    // When every line the quiz files is right for its field, there is nothing to mend: the editor meant
    // what the quiz reads, and the weighing of every line for a mend is saved.
    std::vector<Finding> fieldFindings = FieldFindings(collector.lines, quiz);
    std::optional<Alignment> mended;
    if (!fieldFindings.empty()) {
        mended = Align(collector.lines);
        fieldFindings = FieldFindings(collector.lines, *mended);
    }
    const Readings readings{collector.lines, quiz, mended ? *mended : quiz};

    std::vector<Finding> findings = StepFindings(readings);
    findings.insert(findings.end(), fieldFindings.begin(), fieldFindings.end());
    const bool truncated = readings.quiz.End.Record <= AskedRivers && readings.quiz.End.Field > 0;
    // A byte 26 at the start of a line between records, or after the fifteenth record, with nothing behind
    // it, cuts nothing.
    const bool allRecords = readings.quiz.End.Record > AskedRivers;
    if (markLine > 0 && (end.BytesAfterMark || truncated || (end.LastLine == markLine && !allRecords)))
        findings.push_back(
            {markLine, "byte 26 (Ctrl-Z) ends the file here; the quiz reads nothing after it"});
    // A file not read to its end cannot be said to end early.
    if (!collector.late)
        EndFindings(readings, endLine, findings);
    AfterRecordsFinding(readings, findings);
    if (const auto& late = collector.late)
        findings.push_back({late->Line, "reading on from here fails (" + std::string(late->Error.what()) +
                                            ", error code " + std::to_string(late->Error.ErrorCode) +
                                            "), so the rest of the file is not checked; the quiz stops "
                                            "reading before this and is not affected"});
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
    return findings;
}

} // namespace flesscheck
