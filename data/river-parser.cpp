// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/river-parser.h"

#include "data/vocabulary.h"

#include <string>
#include <utility>

namespace tavrino {

namespace {

constexpr bool IsCountry(RiverField field) {
    return FieldOf(field).Value == FieldValue::Country;
}

class RecordReader {
public:
    RecordReader(ByteSource& source, RiverParseObserver* observer) : reader_(source), observer_(observer) {}

    void Parse(TLuxRivers& LuxRivers) {
        if (observer_ == nullptr) {
            ReadRecords<false>(LuxRivers);
            return;
        }
        try {
            ReadRecords<true>(LuxRivers);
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
    // lines from there, empty ones included. Compiled apart for the quiz, which has no observer to tell,
    // and with its fields written out, as this is most of the time it takes to start.
    template <bool Observed> void ReadRecords(TLuxRivers& LuxRivers) {
        while (end_.Records < AskedRivers && !reader_.AtEnd()) {
            const std::string_view first = *reader_.TakeLine(spill_);
            if (SkippedWhereARecordStarts(first)) {
                Report<Observed>(LineUse::Skipped, RiverField::River, first, reader_.SkipLineEnd());
                continue;
            }
            TLuxRiver& river = LuxRivers[++end_.Records];
            Store<Observed, RiverField::River>(river, first);
            StoreLines<Observed, RiverField::SourcePlace, RiverField::SourceCountry, RiverField::MouthPlace,
                       RiverField::MouthCountry, RiverField::MouthRiver>(river);
        }
    }

    // Takes one line for each of Fields in turn; a field the input ends before stays empty.
    template <bool Observed, RiverField... Fields> void StoreLines(TLuxRiver& river) {
        (Store<Observed, Fields>(river, reader_.TakeLine(spill_)), ...);
    }

    // Stores the line just taken, then moves past its line end. A line gathered from several reads is
    // moved, not copied, so a very long one is held once.
    template <bool Observed, RiverField Field>
    void Store(TLuxRiver& river, std::optional<std::string_view> line) {
        std::string& target = river.*FieldOf(Field).Member;
        std::string_view bytes = line.value_or(std::string_view());
        if constexpr (IsCountry(Field)) {
            target.clear();
            target.append(DecodeCountry(bytes));
            // Kept for the observer when skipping the line end reads over the buffer it is in.
            if constexpr (Observed)
                if (reader_.SkipLineEndReads()) {
                    spill_.assign(bytes);
                    bytes = spill_;
                }
        } else if (!bytes.empty() && bytes.data() == spill_.data())
            target = std::move(spill_);
        else {
            // Cheaper than assign, which must allow for bytes inside target.
            target.clear();
            target.append(bytes);
        }
        const LineEnd end = reader_.SkipLineEnd();
        if (line)
            Report<Observed>(LineUse::Field, Field, IsCountry(Field) ? bytes : target, end);
    }

    template <bool Observed> void Report(LineUse use, RiverField field, std::string_view bytes, LineEnd end) {
        if constexpr (Observed)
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
            Report<true>(LineUse::AfterRecords, RiverField::River, spill_, reader_.SkipLineEnd());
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
