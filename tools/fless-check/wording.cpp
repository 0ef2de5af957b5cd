// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/wording.h"

#include "data/river-parser.h"
#include "data/river-records.h"
#include "data/vocabulary.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/listing.h"
#include "tools/fless-check/message.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/translation.h"
#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace flesscheck {

namespace {

using tavrino::AskedRivers;
using tavrino::Rivers;

std::string FieldName(RiverField field) {
    return std::string(Tr(tavrino::FieldOf(field).FindingName));
}

std::string Number(long long n) {
    return std::to_string(n);
}

std::string RecordName(int record) {
    return Format(Tr("record %1$s (%2$s)"), {Number(record), Rivers[record]});
}

std::optional<std::string> Diagnose(std::string_view bytes, Slot slot, Reading reading,
                                    const Likeness* likeness, const RecordsOfRivers& recordOf) {
    // The record's own name is held to the river of its record.
    if (slot.Field == RiverField::River)
        return DiagnoseRiverName(bytes, slot.Record, reading, recordOf);
    switch (tavrino::FieldOf(slot.Field).Value) {
    case tavrino::FieldValue::Place:
        return DiagnosePlace(bytes, reading, likeness);
    case tavrino::FieldValue::Country:
        return DiagnoseCountry(bytes, reading);
    default:
        return DiagnoseMouthRiver(bytes, reading, likeness);
    }
}

std::string Count(int n) {
    constexpr std::array<std::string_view, 13> words{
        Message("no"),   Message("one"),    Message("two"),   Message("three"), Message("four"),
        Message("five"), Message("six"),    Message("seven"), Message("eight"), Message("nine"),
        Message("ten"),  Message("eleven"), Message("twelve")};
    return n >= 0 && n < static_cast<int>(words.size()) ? std::string(Tr(words[static_cast<std::size_t>(n)]))
                                                        : Number(n);
}

// What a step does to the lines after it, up to the next step: the quiz reads them off by some fields until
// an empty line between records takes up the slack, if one does.
struct Shift {
    bool Any = false;                  // whether the quiz reads any of them elsewhere
    std::optional<long long> HealedAt; // the last line that it reads elsewhere, when it is in step after it
    bool Records = false;              // whether the records up to the end are shifted
    std::optional<int> By; // how many fields off it reads every one of them, when that is one number
    bool Mixed = false;    // whether it reads them off by different numbers of fields
};

Shift ShiftAfter(const Readings& readings, std::size_t step) {
    const Alignment& meant = *readings.Mended;
    const Step& at = meant.Steps[step];
    const auto& steps = meant.Steps;
    const std::size_t until = step + 1 < steps.size() ? steps[step + 1].At : readings.Lines.size();
    std::optional<std::size_t> lastOff;
    bool healed = false;
    Shift shift;
    bool same = true;
    for (std::size_t i = at.Extra ? at.At + 1 : at.At; i < until; ++i) {
        const auto& meantSlot = meant.Slots[i];
        if (!meantSlot)
            continue;
        const auto& quiz = readings.Lines[i].Quiz;
        if (quiz == meantSlot) {
            healed = lastOff.has_value();
            continue;
        }
        healed = false;
        lastOff = i;
        // A line the quiz leaves out of its records is off by however much; only one it files counts.
        const std::optional<int> off =
            quiz ? std::optional(std::abs(FieldIndex(*quiz) - FieldIndex(*meantSlot))) : std::nullopt;
        same = same && (!off || !shift.By || *off == *shift.By);
        if (off && !shift.By)
            shift.By = off;
    }
    shift.Any = lastOff.has_value();
    shift.Mixed = !same;
    if (!same)
        shift.By.reset();
    if (shift.Any && healed)
        shift.HealedAt = readings.Lines[*lastOff].Number;
    shift.Records = shift.Any && !healed && until == readings.Lines.size() && at.Where.Record < AskedRivers;
    return shift;
}

// The shift after a step of one line, as the finding of that step ends.
std::string Shifted(const Shift& shift) {
    if (!shift.Any)
        return "";
    // A line the quiz leaves out of its records counts as off by one.
    const bool byOne = !shift.Mixed && shift.By.value_or(1) == 1;
    if (shift.HealedAt)
        return Format(byOne ? Tr("; the lines after it, up to line %1$s, are shifted by one line")
                            : Tr("; the lines after it, up to line %1$s, are shifted"),
                      {Number(*shift.HealedAt)});
    if (shift.Records)
        return std::string(byOne ? Tr("; the records after it are shifted by one line")
                                 : Tr("; the records after it are shifted"));
    return std::string(byOne ? Tr("; the lines after it are shifted by one line")
                             : Tr("; the lines after it are shifted"));
}

// The shift after empty lines in a row, as their finding ends.
std::string ShiftedAfterThem(const Shift& shift) {
    if (!shift.Any)
        return "";
    const std::string by = shift.By ? Number(*shift.By) : "";
    if (shift.HealedAt)
        return Format(shift.By ? Tr("; the lines after them, up to line %1$s, are shifted by %2$s lines")
                               : Tr("; the lines after them, up to line %1$s, are shifted"),
                      {Number(*shift.HealedAt), by});
    if (shift.Records)
        return Format(shift.By ? Tr("; the records after them are shifted by %1$s lines")
                               : Tr("; the records after them are shifted"),
                      {by});
    return Format(shift.By ? Tr("; the lines after them are shifted by %1$s lines")
                           : Tr("; the lines after them are shifted"),
                  {by});
}

// A line that is not UTF-8, as one of a one-byte code page is.
bool InCodePage(const FileLine& line) {
    return line.Bytes && !IsUtf8(*line.Bytes) && !MalformedUtf8(*line.Bytes);
}

} // namespace

std::vector<Finding> StepFindings(const Readings& readings) {
    std::vector<Finding> findings;
    if (!readings.Mended)
        return findings;
    const auto& steps = readings.Mended->Steps;
    // An empty line that is one too many, typed and not made by LF CR.
    const auto emptyExtra = [&](const Step& step) {
        const FileLine& line = readings.Lines[step.At];
        return step.Extra && !line.MadeByLfCr && line.Bytes && line.Bytes->empty();
    };
    std::optional<std::size_t> firstLfCr;
    int moreLfCr = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        const FileLine& line = readings.Lines[step.At];
        const int record = step.Where.Record;
        // Empty lines in a row inside a record are one fault, told at the first of them.
        std::size_t last = k;
        while (emptyExtra(step) && last + 1 < steps.size() && emptyExtra(steps[last + 1]) &&
               steps[last + 1].At == steps[last].At + 1 && steps[last + 1].Where == step.Where)
            ++last;
        if (last > k) {
            findings.push_back(
                {line.Number,
                 RecordName(record) + ": " +
                     Format(Tr("%1$s empty lines inside record %2$s, lines %3$s to %4$s: delete them"),
                            {Number(static_cast<long long>(last - k + 1)), Number(record),
                             Number(line.Number), Number(readings.Lines[steps[last].At].Number)}) +
                     ShiftedAfterThem(ShiftAfter(readings, last))});
            k = last;
            continue;
        }
        std::string what;
        if (line.MadeByLfCr && step.Extra) {
            // One line-end habit is one fault, however many lines it touches.
            if (firstLfCr) {
                ++moreLfCr;
                continue;
            }
            firstLfCr = findings.size();
            what =
                Format(Tr("an empty line inside record %1$s, made by LF followed by CR, which counts as two "
                          "line ends here and in the line numbers of this report"),
                       {Number(record)});
        } else if (step.Extra && line.Bytes && line.Bytes->empty())
            what = Format(Tr("an empty line inside record %1$s"), {Number(record)});
        else {
            int length = FieldsPerRecord;
            for (const Step& other : steps)
                if (other.Where.Record == record && !readings.Lines[other.At].MadeByLfCr)
                    length += other.Extra ? 1 : -1;
            what = step.Extra ? Format(Tr("record %1$s has %2$s lines: %3$s seems one too many"),
                                       {Number(record), Count(length), Shown(line.Bytes.value_or(""))})
                              : Format(Tr("record %1$s has %2$s lines: the line for %3$s seems to be missing "
                                          "before this one"),
                                       {Number(record), Count(length), FieldName(step.Where.Field)});
        }
        findings.push_back(
            {line.Number, RecordName(record) + ": " + what + Shifted(ShiftAfter(readings, k))});
    }
    if (moreLfCr > 0)
        findings[*firstLfCr].Text += Tr("; every later LF CR inside a record does the same");
    return findings;
}

std::vector<Finding> FieldFindings(const LineFits& fits, const Alignment& alignment) {
    const std::vector<FileLine>& lines = fits.Source();
    RecordsOfRivers recordOf{};
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto& slot = alignment.Slots[i];
            slot && slot->Field == RiverField::River && lines[i].Exact &&
            lines[i].Exact->Value == tavrino::FieldValue::River && lines[i].Exact->River <= AskedRivers)
            recordOf[static_cast<std::size_t>(lines[i].Exact->River)] = slot->Record;
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto& slot = alignment.Slots[i]; slot && lines[i].Bytes && !Accepted(lines[i], *slot))
            // What a line the quiz files elsewhere would make the quiz do holds once the file is mended.
            if (auto problem =
                    Diagnose(*lines[i].Bytes, *slot, slot == lines[i].Quiz ? Reading::Quiz : Reading::Mended,
                             fits.Known(i), recordOf))
                findings.push_back({lines[i].Number, RecordName(slot->Record) + ", " +
                                                         FieldName(slot->Field) + ": " + *problem});
    return findings;
}

void EndFindings(const Readings& readings, long long endLine, std::vector<Finding>& findings) {
    const Slot end = readings.Meant().End;
    if (end.Record > AskedRivers)
        return;
    const Reading reading = end == readings.Quiz.End ? Reading::Quiz : Reading::Mended;
    if (end.Field != RiverField::River) {
        std::vector<std::string> missing;
        for (Slot field = end; field.Record == end.Record; NextSlot(field))
            missing.push_back(FieldName(field.Field));
        const std::string claim =
            missing.size() == 1 ? Format(Tr("the file ends inside this record; %1$s is missing: its question "
                                            "is still asked, and %2$s"),
                                         {missing[0], Tr(OnlyAnEmptyAnswer)})
                                : Format(Tr("the file ends inside this record; %1$s are missing: their "
                                            "questions are still asked, and %2$s"),
                                         {Listed(missing), Tr(OnlyAnEmptyAnswer)});
        findings.push_back({endLine, RecordName(end.Record) + ": " + Claim(reading, claim)});
    }
    const auto held = [](Slot slot) {
        return slot.Field != RiverField::River ? slot.Record : slot.Record - 1;
    };
    const int records = held(end);
    if (records >= AskedRivers)
        return;
    std::vector<std::string> rivers;
    for (int n = records + 1; n <= AskedRivers; ++n)
        rivers.push_back(std::string(Rivers[n]));
    findings.push_back(
        {endLine,
         Claim(records == held(readings.Quiz.End) ? Reading::Quiz : Reading::Mended,
               Format(Tr("the file holds %1$s of the %2$s records: questions on %3$s are still asked, "
                         "and %4$s"),
                      {records == 0 ? std::string(Tr("none")) : Number(records), Number(AskedRivers),
                       Listed(rivers), Tr(OnlyAnEmptyAnswer)}))});
}

void AfterRecordsFinding(const Readings& readings, std::vector<Finding>& findings) {
    const auto meant = readings.Meant().AfterRecords;
    const auto quiz = readings.Quiz.AfterRecords;
    if (!meant)
        return;
    const long long line = readings.Lines[*meant].Number;
    if (quiz && *meant >= *quiz)
        findings.push_back(
            {line,
             std::string(Tr("this and any later lines come after the fifteenth record; the quiz ignores "
                            "them"))});
    else
        findings.push_back({line, std::string(Tr("once the lines above are mended, this and any later lines "
                                                 "come after the fifteenth record, where the quiz ignores "
                                                 "them"))});
}

std::optional<Finding> Utf16Finding(const std::vector<FileLine>& lines) {
    if (lines.empty() || lines[0].Number != 1 || !lines[0].Bytes)
        return std::nullopt;
    const std::string_view first = *lines[0].Bytes;
    // A byte-order mark of UTF-16, or a text of Latin letters, whose every other byte is 0.
    const auto zeroesAt = [&](std::size_t from) {
        if (first.size() < 4)
            return false;
        for (std::size_t i = 0; i < first.size(); ++i)
            if ((first[i] == '\0') != (i % 2 == from))
                return false;
        return true;
    };
    if (!first.starts_with("\xFF\xFE") && !first.starts_with("\xFE\xFF") && !zeroesAt(0) && !zeroesAt(1))
        return std::nullopt;
    return Finding{
        1, std::string(Tr("the file is saved as UTF-16 (what Notepad calls \"Unicode\"), which the quiz "
                          "cannot read: save it as UTF-8 and check it again"))};
}

std::optional<Finding> CodePageFinding(const std::vector<FileLine>& lines) {
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const FileLine& line) { return InCodePage(line); });
    if (first == lines.end())
        return std::nullopt;
    // Bytes 0x80 to 0x9F are control characters in Latin-1 but letters and signs in Windows-1252; only those
    // outside the line's well-formed UTF-8 count.
    const auto windowsByte = [](std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t length = Utf8SequenceLength(bytes);
            const auto byte = static_cast<unsigned char>(bytes[0]);
            if (length == 0 && byte >= 0x80 && byte <= 0x9F)
                return true;
            bytes.remove_prefix(length == 0 ? 1 : length);
        }
        return false;
    };
    const bool windows = std::any_of(first, lines.end(), [&](const FileLine& line) {
        return InCodePage(line) && windowsByte(*line.Bytes);
    });
    return Finding{first->Number,
                   std::string(windows ? Tr("the file is not saved as UTF-8 but, by its bytes, as "
                                            "Windows-1252 (what Windows calls \"ANSI\"): save it as "
                                            "UTF-8, and the quiz reads its accents")
                                       : Tr("the file is not saved as UTF-8 but, by its bytes, as "
                                            "Latin-1 (ISO-8859-1) or Windows-1252 (what Windows calls "
                                            "\"ANSI\"): save it as UTF-8, and the quiz reads its "
                                            "accents"))};
}

Finding MarkFinding(long long line) {
    return {line, std::string(Tr("byte 26 (Ctrl-Z) ends the file here; the quiz reads nothing after it"))};
}

std::string IoErrorMeaning(const tavrino::EInOutError& error) {
    // The quiz's messages, and words for the codes its message gives only as a number; Windows' drive and
    // medium failures are its errors 19 to 31, told as 150 to 162.
    constexpr std::array<std::pair<int, std::string_view>, 12> meanings{{
        {2, Message("File not found")},
        {3, Message("Invalid filename")},
        {4, Message("Too many open files")},
        {5, Message("Access denied")},
        {6, Message("Invalid file handle")},
        {15, Message("Invalid drive specified")},
        {150, Message("Disk is write-protected")},
        {152, Message("Drive not ready")},
        {154, Message("Data error on the disk")},
        {158, Message("Sector not found on the disk")},
        {161, Message("Read fault")},
        {162, Message("Hardware failure")},
    }};
    for (const auto& [code, meaning] : meanings)
        if (code == error.ErrorCode)
            return std::string(Tr(meaning));
    return std::string(Tr("The file cannot be read"));
}

Finding LateFailureFinding(const tavrino::ReadFailure& failure) {
    return {
        failure.Line,
        Format(
            Tr("reading on from here fails (%1$s, error code %2$s), so the rest of the file is not checked; "
               "the quiz stops reading before this and is not affected"),
            {IoErrorMeaning(failure.Error), Number(failure.Error.ErrorCode)})};
}

} // namespace flesscheck
