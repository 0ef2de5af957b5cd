// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/parsechecks.h"

#include "data/vocabulary.h"
#include "tests/fuzz/riverfields.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tavrino::fuzz {

namespace {

// Printable ASCII as it stands, every other byte as \xNN, so the message shows what is really there.
std::string Escaped(std::string_view bytes) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the quote and the backslash as well keeps the result unambiguous: byte 0x1a
        // becomes \x1a, while those same four characters in the input start with \x5c.
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += Hex[byte >> 4];
            text += Hex[byte & 0xf];
        }
    }
    return text + "\"";
}

std::string Where(int record, const NamedField& field) {
    return "record " + std::to_string(record) + " " + std::string(field.Name);
}

std::string Shown(const std::optional<long long>& value) {
    return value ? std::to_string(*value) : "none";
}

// Takes both values as text, so that plain counts and optional line numbers share one comparison
// and one message.
void CheckEndValue(std::string_view name, const std::string& actual, const std::string& expected) {
    if (actual != expected)
        Fail("observer's end: " + std::string(name) + " is " + actual + ", the reference has " + expected);
}

// Fail does not return, so only the first value that differs, in this order, is reported.
void CheckEnd(const ParseEnd& actual, const ParseEnd& expected) {
    CheckEndValue("Records", std::to_string(actual.Records), std::to_string(expected.Records));
    CheckEndValue("LastLine", std::to_string(actual.LastLine), std::to_string(expected.LastLine));
    CheckEndValue("MarkLine", Shown(actual.MarkLine), Shown(expected.MarkLine));
    CheckEndValue("BytesAfterMark", std::to_string(actual.BytesAfterMark),
                  std::to_string(expected.BytesAfterMark));
    CheckEndValue("LineAfterRecords", Shown(actual.LineAfterRecords), Shown(expected.LineAfterRecords));
}

} // namespace

void Fail(const std::string& message) {
    std::fprintf(stderr, "\nriver parser fuzz: %s\n", message.c_str());
    std::abort();
}

// Checks the fields of every record first, then how the filled records lie: without a gap from
// record 1, and none past AskedRivers.
void CheckTableShape(const TLuxRivers& table) {
    bool emptySeen = false;
    for (int record = 1; record <= TLuxRivers::size(); ++record) {
        const TLuxRiver& river = table[record];
        for (const NamedField& field : RiverFields) {
            const std::string& value = river.*field.Member;
            if (value.find_first_of("\r\n\x1a") != std::string::npos)
                Fail(Where(record, field) + " holds a line end or byte 26: " + Escaped(value));
            // An empty country passes; any other value must equal an entry of Countries exactly.
            if (field.Country && !value.empty() &&
                std::find(Countries.begin(), Countries.end(), value) == Countries.end())
                Fail(Where(record, field) + " holds " + Escaped(value) + ", which is no country");
        }
        if (river == TLuxRiver{}) {
            emptySeen = true;
            continue;
        }
        // The loop runs to the table's size and not just to AskedRivers, so a record written past
        // the asked ones is caught here.
        if (record > AskedRivers)
            Fail("record " + std::to_string(record) + " is filled; only 1.." + std::to_string(AskedRivers) +
                 " may be");
        if (river.River.empty())
            Fail("record " + std::to_string(record) + " has fields but no river name");
        if (emptySeen)
            Fail("record " + std::to_string(record) + " is filled after an empty record");
    }
}

// Goes field by field instead of comparing whole records, so that the message can name the record,
// the field and both values.
void CheckSameTable(const TLuxRivers& actual, const TLuxRivers& expected, std::string_view what) {
    for (int record = 1; record <= TLuxRivers::size(); ++record)
        for (const NamedField& field : RiverFields) {
            const std::string& got = actual[record].*field.Member;
            const std::string& want = expected[record].*field.Member;
            if (got != want)
                Fail(std::string(what) + ": " + Where(record, field) + " is " + Escaped(got) +
                     ", the reference parse has " + Escaped(want));
        }
}

// Ties three things together at each position: the field line the observer saw, the field in the
// table and the reference's line. The counts must agree before the loop, which indexes the
// reference by the observer's positions.
void CheckObserved(const RecordingObserver& observer, const TLuxRivers& table,
                   const ReferenceParse& reference) {
    if (observer.Ends.size() != 1)
        Fail("the observer's Ended was called " + std::to_string(observer.Ends.size()) + " times, not once");
    if (observer.FieldsWhenEnded != observer.Fields.size())
        Fail("the observer got field lines after Ended");
    if (observer.Fields.size() != reference.Fields.size())
        Fail("the observer got " + std::to_string(observer.Fields.size()) +
             " field lines, the reference has " + std::to_string(reference.Fields.size()));

    for (std::size_t i = 0; i < observer.Fields.size(); ++i) {
        const SeenField& seen = observer.Fields[i];
        const ReferenceField& expected = reference.Fields[i];
        // The position alone gives the expected record and field. With six fields to a record, i =
        // 7 is record 2 and RiverFields[1], its second field.
        const int record = static_cast<int>(i / RiverFields.size()) + 1;
        const NamedField& field = RiverFields[i % RiverFields.size()];
        // Built only on failure: this loop runs for every field of every input.
        const auto where = [&] {
            return "field line " + std::to_string(i + 1) + " (" + Where(record, field) + ")";
        };
        // A skipped, repeated or swapped field shows up here, at the first position where the
        // sequence goes wrong. RiverField counts from 1, hence the + 1 on the index.
        if (seen.Record != record || seen.Field != static_cast<RiverField>(i % RiverFields.size() + 1))
            Fail(where() + " came as record " + std::to_string(seen.Record) + " field " +
                 std::to_string(static_cast<int>(seen.Field)));
        // The observer sees a country as the file spells it, so its bytes are converted the way
        // the reference does it before they are compared with the table.
        const std::string stored = field.Country ? ReferenceCountry(seen.Bytes) : seen.Bytes;
        if (stored != table[record].*field.Member)
            Fail(where() + " came as " + Escaped(seen.Bytes) + " but the table holds " +
                 Escaped(table[record].*field.Member));
        if (seen.Bytes != expected.Bytes)
            Fail(where() + " came as " + Escaped(seen.Bytes) + ", the reference has " +
                 Escaped(expected.Bytes));
        if (seen.Missing != (expected.Line == 0))
            Fail(where() + (seen.Missing ? " came as missing" : " came as present") +
                 ", the reference disagrees");
        // Only a field that is present has its line number compared; for a missing one, agreeing
        // that it is missing is enough.
        if (!seen.Missing && seen.Line != expected.Line)
            Fail(where() + " came as line " + std::to_string(seen.Line) + ", the reference has line " +
                 std::to_string(expected.Line));
    }
    // Comes last, so a field that differs is reported before an end that differs because of it.
    CheckEnd(observer.Ends.front(), reference.End);
}

} // namespace tavrino::fuzz
