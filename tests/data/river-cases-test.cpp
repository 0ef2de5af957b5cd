// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each case goes through the parser from memory, cut into chunks of several sizes, and through ReadRivers
// from a real fless.txt; every path must give the same table.
#include "data/river-parser.h"
#include "data/rivers.h"
#include "tests/support/memory-source.h"
#include "tests/support/recording-observer.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

// Pairs inputs with the table each must produce and puts every pair through three parameterized
// tests. Cases() builds the list for the instantiation at the end, while the helpers before it
// take a regular file of fifteen records, or its expected table, and change it in one respect.
// Record numbers and table slots count from 1. Each test makes its own source and table, so
// nothing left over from one run can hide a fault in the next.
struct RiverCase {
    std::string name;
    std::string input;
    TLuxRivers expected;
};

// Takes the table by value, so one full table can be the base of many cases without being altered.
// Calls nest where two slots differ from the base.
TLuxRivers With(TLuxRivers table, int slot, TLuxRiver river) {
    table[slot] = std::move(river);
    return table;
}

std::string MixedLineEnds(const std::vector<std::string>& lines) {
    const char* ends[] = {"\n", "\r", "\r\n"};
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + ends[i % 3];
    return text;
}

// Records 1..15 with the given bytes before, between and after them.
std::string Spaced(std::string_view before, const std::vector<std::string>& between, std::string_view after) {
    std::string text(before);
    for (int n = 1; n <= 15; ++n) {
        // Join ends the last line too, so whatever follows a record starts on a line of its own.
        text += Join(RecordLines(n), "\n");
        // As n starts at 1, the gap after record 1 takes between[1]; with five entries between[0]
        // first comes after record 5. The list must not be empty, since its size is the divisor.
        if (n < 15)
            text += between[static_cast<std::size_t>(n) % between.size()];
    }
    return text + std::string(after);
}

// Record 1 with line `line` (1..6) replaced by `bytes`, followed by records 2..15.
std::string WithLine(int line, const std::string& bytes) {
    auto lines = RecordsLines(1, 15);
    // Empty bytes leave an empty line in place, so the later fields do not move; a line end within
    // bytes would shift them all.
    lines[static_cast<std::size_t>(line) - 1] = bytes;
    return Join(lines, "\n");
}

std::vector<RiverCase> Cases() {
    const TLuxRivers full = TableOf(1, 15);
    const std::string lf = Join(RecordsLines(1, 15), "\n");
    const std::string cr = Join(RecordsLines(1, 15), "\r");
    // At 40002 bytes the line is far longer than the 4096-byte chunks, so it has to be gathered
    // from many reads. The two-byte letter at its end shows that the tail is not lost.
    const std::string longLine = std::string(40000, 'x') + "\xC3\xA9";
    // Expected tables follow the position of a line, not its meaning. In "
    // \nRiver\nPlace\nL\nMouth\nF\nInto\n" the blank is the river, River the source place, Place
    // no country code and so stored empty, L the mouth place, Mouth again no code, F the mouth
    // river, and Into starts record 2. The literal breaks after "Sour\x1a" because the c and e
    // that follow are hex digits and would join the escape. The text with a NUL gives its length,
    // 10, or it would stop at the NUL after 6 bytes.
    std::vector<RiverCase> cases = {
        {"CrLf", Join(RecordsLines(1, 15), "\r\n"), full},
        {"Lf", lf, full},
        {"Cr", cr, full},
        {"MixedLineEnds", MixedLineEnds(RecordsLines(1, 15)), full},
        {"LfWithoutFinalLineEnd", lf.substr(0, lf.size() - 1), full},
        {"CrWithoutFinalLineEnd", cr.substr(0, cr.size() - 1), full},
        {"EmptyLinesAroundAndBetweenRecords",
         Spaced("\n\r\n\r", {"\n", "\r", "\r\n", "\n\r", "\r\r\n\n"}, "\n\r\n\n"), full},
        {"BlankLineWhereARecordStartsIsARiverName", " \nRiver\nPlace\nL\nMouth\nF\nInto\n",
         With(With({}, 1, {" ", "River", "", "L", "", "F"}), 2, {"Into", "", "", "", "", ""})},
        {"EmptySecondLineKeepsTheOthersInPlace", WithLine(2, ""),
         With(full, 1, {"River 1", "", "Lëtzebuerg", "Mouth 1", "Belscht", "Into 1"})},
        {"EmptyLineInsideARecordCounts", "A\n\rB\nL\nC\nD\n",
         With({}, 1, {"A", "", "Belscht", "L", "", "D"})},
        {"ShortFileEndsInsideTheFirstRecord", "River 1\nSource 1\nL",
         With({}, 1, {"River 1", "Source 1", "Lëtzebuerg", "", "", ""})},
        {"FileEndsInsideALaterRecord", Join(RecordsLines(1, 3), "\r\n") + "River 4\r\nSource 4\r\n",
         With(TableOf(1, 3), 4, {"River 4", "Source 4", "", "", "", ""})},
        {"EmptyFile", "", {}},
        {"OnlyEmptyLines", "\n\r\n\r\r\n", {}},
        {"FourteenRecords", Join(RecordsLines(1, 14), "\n"), TableOf(1, 14)},
        {"SixteenRecords", Join(RecordsLines(1, 16), "\n"), full},
        {"AnythingAfterTheFifteenthRecord", lf + "\x1a\n\xff\xfe garbage\r\n", full},
        {"Byte26InsideARecord",
         Join(RecordsLines(1, 2), "\n") +
             "River 3\nSour\x1a"
             "ce 3\nL\n" +
             lf,
         With(TableOf(1, 2), 3, {"River 3", "Sour", "", "", "", ""})},
        {"Byte26WhereARecordStarts", Join(RecordsLines(1, 2), "\r\n") + "\x1a" + lf, TableOf(1, 2)},
        {"Byte26AfterCr", "River 1\r\x1a\nSource 1\n", With({}, 1, {"River 1", "", "", "", "", ""})},
        {"ByteOrderMarkStartsTheFirstRiver", "\xEF\xBB\xBF" + lf,
         With(full, 1, {"\xEF\xBB\xBFRiver 1", "Source 1", "Lëtzebuerg", "Mouth 1", "Belscht", "Into 1"})},
        {"ByteOrderMarkAloneShiftsEveryLine", "\xEF\xBB\xBF\nÄisch\nSélange\nB\n",
         With({}, 1, {"\xEF\xBB\xBF", "Äisch", "", "B", "", ""})},
        {"LongLineIsStoredWhole", WithLine(2, longLine),
         With(full, 1, {"River 1", longLine, "Lëtzebuerg", "Mouth 1", "Belscht", "Into 1"})},
        {"Latin1BytesAreKept", WithLine(4, "S\xE9lange"),
         With(full, 1, {"River 1", "Source 1", "Lëtzebuerg", "S\xE9lange", "Belscht", "Into 1"})},
        {"BlanksTabsAndNulAreKept", WithLine(6, std::string(" \tInto\0 1 ", 10)),
         With(full, 1,
              {"River 1", "Source 1", "Lëtzebuerg", "Mouth 1", "Belscht", std::string(" \tInto\0 1 ", 10)})},
    };

    // Country lines: only the four capital letters alone on their line are codes.
    const struct {
        const char* line;
        // Empty where the line is no code; the line still fills its field, so the fields after it
        // keep their places.
        const char* stored;
    } countries[] = {
        {"L", "Lëtzebuerg"},
        {"B", "Belscht"},
        {"F", "Frankräich"},
        {"D", "Däitschland"},
        {"l", ""},
        {"b", ""},
        {"L ", ""},
        {" L", ""},
        {"\tL", ""},
        {"Lëtzebuerg", ""},
        {"", ""},
        {"LB", ""},
        {"X", ""},
        {"L\xEF\xBB\xBF", ""},
    };
    std::vector<std::string> lines;
    TLuxRivers table;
    int n = 0;
    for (const auto& country : countries) {
        // Raised before use, so the first entry lands in slot 1. The fourteen entries stay within
        // the fifteen records that are stored; a sixteenth would be dropped.
        ++n;
        auto record = RecordLines(n);
        // Indices count from 0: 2 is the source country and 4 the mouth country, so each entry is
        // tried in both places.
        record[2] = country.line;
        record[4] = country.line;
        lines.insert(lines.end(), record.begin(), record.end());
        TLuxRiver stored = StoredRecord(n);
        stored.SourceCountry = stored.MouthCountry = country.stored;
        table[n] = stored;
    }
    cases.push_back({"CountryCodes", Join(lines, "\n"), table});
    return cases;
}

// Gives a pointer to member, to be applied to a record with .*; the array is in the order of the
// lines in the file, and RiverField counts from 1, hence the subtraction.
std::string TLuxRiver::*FieldMember(RiverField field) {
    constexpr std::string TLuxRiver::*members[] = {&TLuxRiver::River,         &TLuxRiver::SourcePlace,
                                                   &TLuxRiver::SourceCountry, &TLuxRiver::MouthPlace,
                                                   &TLuxRiver::MouthCountry,  &TLuxRiver::MouthRiver};
    return members[static_cast<int>(field) - 1];
}

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name and
// not by a dump of its bytes.
void PrintTo(const RiverCase& c, std::ostream* out) {
    *out << c.name;
}

// The parameter comes through WithParamInterface, since TestWithParam would bring in a second Test
// base beside the fixture's own.
class RiverCases : public InScratchDirectory, public ::testing::WithParamInterface<RiverCase> {};

TEST_P(RiverCases, FromMemoryInChunks) {
    const auto& c = GetParam();
    // Chunks of 1 split every CRLF and every multi-byte letter between two reads; the largest
    // value sets no limit on a read.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                              std::size_t{4096}, std::numeric_limits<std::size_t>::max()}) {
        MemorySource source(c.input, chunk);
        TLuxRivers table;
        ParseRivers(source, table);
        ExpectSameTable(table, c.expected, "chunks of " + std::to_string(chunk));
    }
}

TEST_P(RiverCases, FromMemoryWithAnObserver) {
    const auto& c = GetParam();
    MemorySource source(c.input, 5);
    TLuxRivers table;
    RecordingObserver observer(true);
    ParseRivers(source, table, &observer);
    ExpectSameTable(table, c.expected, "observed");
    // Every field line as stored, and one end.
    for (const SeenLine& line : observer.Lines) {
        // Country fields are left out because the observer gets the raw line, such as L, while the
        // table holds the decoded name. Lines that are not fields carry record 0, which is no slot
        // to look up.
        if (line.Use == LineUse::Field && line.Field != RiverField::SourceCountry &&
            line.Field != RiverField::MouthCountry) {
            EXPECT_EQ(table[line.Record].*FieldMember(line.Field), line.Bytes) << "line " << line.Number;
        }
    }
    // Reading on past the fifteenth record must not report a second end.
    EXPECT_EQ(observer.Ends.size(), 1u);
}

TEST_P(RiverCases, FromFlessTxt) {
    const auto& c = GetParam();
    WriteFile("fless.txt", c.input);
    TLuxRivers table;
    ReadRivers(table);
    ExpectSameTable(table, c.expected, "fless.txt");
}

// The names become part of the test names, so each must be unique and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(ReadRivers, RiverCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RiverCase>& test) { return test.param.name; });

} // namespace
