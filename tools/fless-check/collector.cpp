// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/collector.h"

#include "data/river-records.h"
#include "data/vocabulary.h"
#include "tools/fless-check/wording.h"

#include <algorithm>

namespace flesscheck {

namespace {

using tavrino::AskedRivers;

// More empty lines in a row than a record has fields all read alike: the quiz skips them where a record
// starts, and a record fills up within six. So a long run is kept only this long.
constexpr long long LongestEmptyRun = 12;

int FieldsLeft(const Alignment& alignment) {
    const Slot end = alignment.End;
    return end.Record > AskedRivers ? 0 : FieldIndex({AskedRivers + 1, RiverField::River}) - FieldIndex(end);
}

// A line of one byte, as a country code is, is kept as that byte of a table of them all, which saves a copy
// for each.
constexpr auto EveryByte = [] {
    std::array<char, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}();

// The bytes a block of copied lines holds; a line longer than a quarter of it is copied on its own.
constexpr std::size_t KeptBlock = 4096;

} // namespace

// Room for a file of fifteen records and a few empty lines, which is most of them, twice over for one
// whose LF CR line ends double its lines.
Collector::Collector() {
    Lines.reserve(2 * (FieldsPerRecord * AskedRivers + LongestEmptyRun));
}

void Collector::LineRead(const tavrino::ReadLine& line) {
    const bool madeByLfCr = line.Bytes.empty() && previousEnd_ == tavrino::LineEnd::Lf &&
                            (line.End == tavrino::LineEnd::Cr || line.End == tavrino::LineEnd::CrLf);
    previousEnd_ = line.End;
    if (line.Use == tavrino::LineUse::Field) {
        AddEmpty(line.Number);
        // A place or river is the table's own string; a country line lives only until the next.
        const bool country = tavrino::FieldOf(line.Field).Value == tavrino::FieldValue::Country;
        // Filled in place: a temporary line copied in costs a stall on every line of the file.
        FileLine& added = Lines.emplace_back();
        added.Number = line.Number;
        added.Bytes = country ? Kept(line.Bytes) : line.Bytes;
        added.MadeByLfCr = madeByLfCr;
        added.Quiz = Slot{line.Record, line.Field};
        added.Exact = ExactWord(line.Bytes);
        anyFieldFinding_ = anyFieldFinding_ || !Accepted(added, *added.Quiz);
    } else if (line.Use == tavrino::LineUse::AfterRecords) {
        if (readingOn_)
            AddReadOn(line.Number, line.Bytes, madeByLfCr);
        else if (!tavrino::SkippedWhereARecordStarts(line.Bytes))
            firstAfter_ = Unfiled(line.Number, line.Bytes);
    }
    // Last, so that a copy of this line that memory cannot hold is still told as this line's.
    lastLine_ = line.Number;
}

bool Collector::ReadOn() {
    if (!firstAfter_)
        return true;
    if (!readingOn_) {
        // The lines after that one go unread unless the mended records take it in and need more. When every
        // line the quiz files is right, nothing is mended. The line itself is weighed, as a line left over
        // after the records tells a mend near their end from none.
        AddEmpty(firstAfter_->Number);
        Lines.push_back(*firstAfter_);
        if (!anyFieldFinding_)
            return false;
        const Alignment& meant = Meant();
        if (meant.AfterRecords)
            return false;
        wanted_ = FieldsLeft(meant);
        readingOn_ = true;
    }
    if (wanted_ > 0)
        return true;
    const Alignment& meant = Meant();
    wanted_ = std::max(FieldsLeft(meant), 1);
    return FieldsLeft(meant) > 0 || !meant.AfterRecords;
}

const Alignment& Collector::Meant() {
    if (!meant_ || meantLines_ != Lines.size()) {
        meant_ = &aligner_.Aligned();
        meantLines_ = Lines.size();
    }
    return *meant_;
}

void Collector::ReadFailed(const tavrino::ReadFailure& failure, bool quizDone) {
    if (quizDone)
        Late.emplace(failure);
}

void Collector::Ended(const tavrino::ParseEnd& parsed) {
    End = parsed;
    if (!firstAfter_)
        AddEmpty(parsed.LastLine + 1);
}

void Collector::AddSkipped(long long number) {
    const long long from = Lines.empty() ? 1 : Lines.back().Number + 1;
    for (long long n = std::max(from, number - LongestEmptyRun); n < number; ++n)
        Lines.push_back({n, std::string_view()});
}

void Collector::AddReadOn(long long number, std::string_view bytes, bool madeByLfCr) {
    const bool skipped = tavrino::SkippedWhereARecordStarts(bytes);
    emptyRun_ = skipped ? emptyRun_ + 1 : 0;
    if (emptyRun_ <= LongestEmptyRun)
        Lines.push_back(Unfiled(number, bytes, madeByLfCr));
    // Each line that is not passed over fills a field.
    if (!skipped)
        --wanted_;
}

std::string_view Collector::Kept(std::string_view bytes) {
    if (bytes.size() == 1)
        return {&EveryByte[static_cast<unsigned char>(bytes[0])], 1};
    if (bytes.size() > keptRoom_.size()) {
        if (bytes.size() > KeptBlock / 4) {
            char* const alone =
                kept_.emplace_back(std::make_unique_for_overwrite<char[]>(bytes.size())).get();
            std::copy(bytes.begin(), bytes.end(), alone);
            return {alone, bytes.size()};
        }
        keptRoom_ = {kept_.emplace_back(std::make_unique_for_overwrite<char[]>(KeptBlock)).get(), KeptBlock};
    }
    const std::span<char> copy = keptRoom_.first(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    keptRoom_ = keptRoom_.subspan(bytes.size());
    return {copy.data(), copy.size()};
}

FileLine Collector::Unfiled(long long number, std::string_view bytes, bool madeByLfCr) {
    return {number, Kept(bytes), madeByLfCr, std::nullopt, ExactWord(bytes)};
}

} // namespace flesscheck
