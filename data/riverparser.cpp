// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/riverparser.h"

#include "data/vocabulary.h"

#include <array>
#include <string>
#include <utility>

namespace tavrino {

namespace {

constexpr std::array<std::string TLuxRiver::*, FieldsPerRecord> FieldMembers{
    &TLuxRiver::River,      &TLuxRiver::SourcePlace,  &TLuxRiver::SourceCountry,
    &TLuxRiver::MouthPlace, &TLuxRiver::MouthCountry, &TLuxRiver::MouthRiver};

bool IsCountry(RiverField field) {
    return field == RiverField::SourceCountry || field == RiverField::MouthCountry;
}

class RecordReader {
public:
    RecordReader(ByteSource& source, RiverParseObserver* observer) : reader_(source), observer_(observer) {}

    void Parse(TLuxRivers& LuxRivers) {
        if (observer_ == nullptr) {
            ReadRecords(LuxRivers);
            return;
        }
        try {
            ReadRecords(LuxRivers);
        } catch (const EInOutError&) {
            if (const auto& failure = reader_.Failure())
                observer_->ReadFailed(*failure, false);
            throw;
        }
        reader_.EndInputOnFailure();
        ReadOn();
    }

private:
    // The quiz's own reading: empty lines where a record starts are skipped, and a record is the six
    // lines from there, empty ones included.
    void ReadRecords(TLuxRivers& LuxRivers) {
        while (end_.Records < AskedRivers && !reader_.AtEnd()) {
            const std::string_view first = *reader_.TakeLine(spill_);
            if (SkippedWhereARecordStarts(first)) {
                Report(LineUse::Skipped, RiverField::River, first, reader_.SkipLineEnd());
                continue;
            }
            TLuxRiver& river = LuxRivers[++end_.Records];
            Store(river, RiverField::River, first, true);
            for (auto field : {RiverField::SourcePlace, RiverField::SourceCountry, RiverField::MouthPlace,
                               RiverField::MouthCountry, RiverField::MouthRiver}) {
                const auto line = reader_.TakeLine(spill_);
                Store(river, field, line.value_or(std::string_view()), line.has_value());
            }
        }
    }

    // Stores the line just taken, then moves past its line end. A line gathered from several reads is
    // moved, not copied, so a very long one is held once.
    void Store(TLuxRiver& river, RiverField field, std::string_view bytes, bool present) {
        std::string& target = river.*FieldMembers[static_cast<std::size_t>(field) - 1];
        if (IsCountry(field)) {
            target.clear();
            target.append(DecodeCountry(bytes));
            // Kept for the observer: skipping the line end may read over the buffer it is in.
            if (observer_ != nullptr)
                spill_.assign(bytes);
        } else if (!bytes.empty() && bytes.data() == spill_.data())
            target = std::move(spill_);
        else {
            // Cheaper than assign, which must allow for bytes inside target.
            target.clear();
            target.append(bytes);
        }
        const LineEnd end = reader_.SkipLineEnd();
        if (present)
            Report(LineUse::Field, field, IsCountry(field) ? std::string_view(spill_) : target, end);
    }

    void Report(LineUse use, RiverField field, std::string_view bytes, LineEnd end) {
        if (observer_ != nullptr)
            observer_->LineRead({reader_.LastLine(), reader_.LineStart(), reader_.LineStop(), end, bytes, use,
                                 use == LineUse::Field ? end_.Records : 0, field});
    }

    // Reads on, for the observer, what the table does not show.
    void ReadOn() {
        while (end_.Records == AskedRivers && observer_->ReadOn() && !reader_.AtEnd()) {
            const std::string_view line = *reader_.TakeLine(spill_);
            // Kept: skipping the line end may read over the buffer it is in.
            if (line.data() != spill_.data())
                spill_.assign(line);
            Report(LineUse::AfterRecords, RiverField::River, spill_, reader_.SkipLineEnd());
        }
        if (reader_.MetMark()) {
            end_.MarkLine = reader_.LineNumber();
            end_.BytesAfterMark = reader_.BytesAfterMark();
        }
        if (const auto& failure = reader_.Failure())
            observer_->ReadFailed(*failure, true);
        end_.LastLine = reader_.LastLine();
        observer_->Ended(end_);
    }

    LineReader reader_;
    RiverParseObserver* observer_;
    std::string spill_; // a line that ran past the reader's buffer, or one kept for the observer
    ParseEnd end_;
};

} // namespace

void ParseRivers(ByteSource& source, TLuxRivers& LuxRivers, RiverParseObserver* observer) {
    RecordReader(source, observer).Parse(LuxRivers);
}

std::string_view DecodeCountry(std::string_view line) {
    if (line.size() != 1)
        return {};
    for (auto name : Countries)
        if (line == name.substr(0, 1))
            return name;
    return {};
}

} // namespace tavrino
