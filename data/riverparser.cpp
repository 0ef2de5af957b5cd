// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/riverparser.h"

#include "data/linereader.h"
#include "data/vocabulary.h"

#include <array>
#include <string>
#include <utility>

namespace tavrino {

namespace {

constexpr std::array<std::string TLuxRiver::*, 6> FieldMembers{
    &TLuxRiver::River,      &TLuxRiver::SourcePlace,  &TLuxRiver::SourceCountry,
    &TLuxRiver::MouthPlace, &TLuxRiver::MouthCountry, &TLuxRiver::MouthRiver};

bool IsCountry(RiverField field) {
    return field == RiverField::SourceCountry || field == RiverField::MouthCountry;
}

class RecordReader {
public:
    RecordReader(ByteSource& source, RiverParseObserver* observer) : reader_(source), observer_(observer) {}

    void Parse(TLuxRivers& LuxRivers) {
        while (end_.Records < AskedRivers && !reader_.AtEnd()) {
            const long long number = reader_.LineNumber();
            reader_.TakeLine(line_);
            if (line_.empty()) {
                reader_.SkipLineEnd();
                continue;
            }
            TLuxRiver& river = LuxRivers[++end_.Records];
            Store(river, RiverField::River, number, true);
            for (auto field : {RiverField::SourcePlace, RiverField::SourceCountry, RiverField::MouthPlace,
                               RiverField::MouthCountry, RiverField::MouthRiver}) {
                const long long at = reader_.LineNumber();
                Store(river, field, at, reader_.TakeLine(line_));
            }
        }
        if (observer_ != nullptr)
            Finish();
    }

private:
    // Stores the line just taken, then moves past its line end. The line is moved, not copied, so a very
    // long one is held once; TakeLine clears it before it is used again.
    void Store(TLuxRiver& river, RiverField field, long long number, bool present) {
        if (observer_ != nullptr)
            observer_->FieldRead({end_.Records, field, number, line_, !present});
        std::string& target = river.*FieldMembers[static_cast<std::size_t>(field) - 1];
        if (IsCountry(field))
            target = DecodeCountry(line_);
        else
            target = std::move(line_);
        reader_.SkipLineEnd();
    }

    // Reads on to tell the observer what the table does not show.
    void Finish() {
        while (!reader_.AtEnd()) {
            const long long number = reader_.LineNumber();
            reader_.TakeLine(line_);
            if (!line_.empty()) {
                end_.LineAfterRecords = number;
                break;
            }
            reader_.SkipLineEnd();
        }
        if (!end_.LineAfterRecords && reader_.MetMark()) {
            end_.MarkLine = reader_.LineNumber();
            end_.BytesAfterMark = reader_.BytesAfterMark();
        }
        end_.LastLine = reader_.LastLine();
        observer_->Ended(end_);
    }

    LineReader reader_;
    RiverParseObserver* observer_;
    std::string line_;
    ParseEnd end_;
};

} // namespace

void ParseRivers(ByteSource& source, TLuxRivers& LuxRivers, RiverParseObserver* observer) {
    RecordReader(source, observer).Parse(LuxRivers);
}

std::string_view DecodeCountry(std::string_view line) {
    for (auto name : Countries)
        if (line == name.substr(0, 1))
            return name;
    return {};
}

} // namespace tavrino
