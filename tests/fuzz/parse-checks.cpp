// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/parse-checks.h"

#include "data/vocabulary.h"
#include "tests/fuzz/river-fields.h"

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
        // Where char is signed, a byte from 0x80 up is negative and would index before the start
        // of Hex; the unsigned value keeps both halves in 0..15.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so a bare quote can only close the text and
        // a backslash can only start an escape: a quote inside the bytes comes out as \x22.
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

// An absent value becomes a word that no number prints as, so CheckEnd tells a missing MarkLine
// from one that is 0.
std::string Shown(const std::optional<long long>& value) {
    return value ? std::to_string(*value) : "none";
}

void CheckEndValue(std::string_view name, const std::string& actual, const std::string& expected) {
    if (actual != expected)
        Fail("observer's end: " + std::string(name) + " is " + actual + ", the reference has " + expected);
}

void CheckEnd(const ParseEnd& actual, const ParseEnd& expected) {
    CheckEndValue("Records", std::to_string(actual.Records), std::to_string(expected.Records));
    CheckEndValue("LastLine", std::to_string(actual.LastLine), std::to_string(expected.LastLine));
    CheckEndValue("MarkLine", Shown(actual.MarkLine), Shown(expected.MarkLine));
    CheckEndValue("BytesAfterMark", std::to_string(actual.BytesAfterMark),
                  std::to_string(expected.BytesAfterMark));
}

std::string Described(const testing::SeenLine& line) {
    return "{line " + std::to_string(line.Number) + ", bytes " + std::to_string(line.Start) + ".." +
           std::to_string(line.Stop) + ", end " + std::to_string(static_cast<int>(line.End)) + ", " +
           Escaped(line.Bytes) + ", use " + std::to_string(static_cast<int>(line.Use)) + ", record " +
           std::to_string(line.Record) + ", field " + std::to_string(static_cast<int>(line.Field)) + "}";
}

} // namespace

// stderr is unbuffered, so the message is out before abort, which need not flush open streams.
void Fail(const std::string& message) {
    std::fprintf(stderr, "\nfuzz finding: %s\n", message.c_str());
    std::abort();
}

// Relies on walking the records in order: the first empty one sets emptySeen, and each record
// after it must then be empty too. With records 1 and 2 filled, 3 empty and 4 filled, it fails at
// 4.
void CheckTableShape(const TLuxRivers& table) {
    bool emptySeen = false;
    for (int record = 1; record <= TLuxRivers::size(); ++record) {
        const TLuxRiver& river = table[record];
        for (const NamedField& field : RiverFields) {
            const std::string& value = river.*field.Member;
            if (value.find_first_of("\r\n\x1a") != std::string::npos)
                Fail(Where(record, field) + " holds a line end or byte 26: " + Escaped(value));
            if (field.Country && !value.empty() &&
                std::find(Countries.begin(), Countries.end(), value) == Countries.end())
                Fail(Where(record, field) + " holds " + Escaped(value) + ", which is no country");
        }
        // Being empty is no failure by itself, even for record 1, so a table with nothing in it
        // passes.
        if (river == TLuxRiver{}) {
            emptySeen = true;
            continue;
        }
        if (record > AskedRivers)
            Fail("record " + std::to_string(record) + " is filled; only 1.." + std::to_string(AskedRivers) +
                 " may be");
        if (river.River.empty())
            Fail("record " + std::to_string(record) + " has fields but no river name");
        if (emptySeen)
            Fail("record " + std::to_string(record) + " is filled after an empty record");
    }
}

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

// The order of the checks matters: the loop indexes the reference's lines by the observer's
// positions, which needs equal counts, and Ends.front() needs the one entry that the first check
// makes sure of.
void CheckObserved(const testing::RecordingObserver& observer, const TLuxRivers& table,
                   const ReferenceParse& reference) {
    if (observer.Ends.size() != 1)
        Fail("the observer's Ended was called " + std::to_string(observer.Ends.size()) + " times, not once");
    // A total that differs from the count noted at Ended means that lines still came in after it.
    if (observer.LinesWhenEnded != observer.Lines.size())
        Fail("the observer got lines after Ended");
    if (!observer.Failures.empty())
        Fail("the observer was told of a failure, but memory never fails");
    if (observer.Lines.size() != reference.Lines.size())
        Fail("the observer got " + std::to_string(observer.Lines.size()) + " lines, the reference has " +
             std::to_string(reference.Lines.size()));

    for (std::size_t i = 0; i < observer.Lines.size(); ++i) {
        const testing::SeenLine& seen = observer.Lines[i];
        const testing::SeenLine& expected = reference.Lines[i];
        // Once a line equals the reference's, its Record and Field do as well, so the lookups
        // below never use an index that only the parser came up with.
        if (seen != expected)
            Fail("line " + std::to_string(i + 1) + " came as " + Described(seen) + ", the reference has " +
                 Described(expected));
        // A line with another use has no field in the table to compare; its bytes were already
        // held to the reference above.
        if (seen.Use != LineUse::Field)
            continue;
        // RiverField counts from 1 and RiverFields from 0, so field value 1 picks entry 0.
        const NamedField& field = RiverFields[static_cast<std::size_t>(seen.Field) - 1];
        // The observer gets a country line as its raw bytes, while the table holds a country's
        // name or nothing, so the line goes through ReferenceCountry first. Other fields must
        // match byte for byte.
        const std::string stored = field.Country ? ReferenceCountry(seen.Bytes) : seen.Bytes;
        if (stored != table[seen.Record].*field.Member)
            Fail("line " + std::to_string(i + 1) + " came as " + Escaped(seen.Bytes) +
                 " but the table holds " + Escaped(table[seen.Record].*field.Member));
    }
    CheckEnd(observer.Ends.front(), reference.End);
}

} // namespace tavrino::fuzz
