// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/ioerrors.h"
#include "data/memorysource.h"
#include "data/riverparser.h"
#include "tests/data/samplerecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

// Runs ParseRivers over input held in memory and checks the table it fills, how far it reads, what
// a failing read leaves behind and what it tells an observer. The bytes come from a MemorySource,
// cut into chunks where split line ends matter, or from a FailingSource that throws once they are
// used up. RecordingObserver keeps the reported fields and the closing summary, to be compared
// after the parse. RecordsLines and TableOf build matching input and expected tables, six lines to
// a record.
TEST(ParseRivers, ReadsNoFurtherThanTheFifteenthRecord) {
    for (std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
        const std::string records = Join(RecordsLines(1, 15), lineEnd);
        // The 8 MiB tail holds no line end, so a parser that went looking for the end of a
        // sixteenth record's first line would read it all.
        const std::string input = records + std::string(8 << 20, 'x');
        MemorySource source(input);
        TLuxRivers table;
        ParseRivers(source, table);
        ExpectSameTable(table, TableOf(1, 15), "records then 8 MiB");
        // One buffer's worth of read-ahead at most, nowhere near the whole input.
        EXPECT_LE(source.Delivered(), records.size() + 65536);
    }
}

// Hands out the bytes it was given, then fails the next read as a failing disk would.
class FailingSource final : public ByteSource {
public:
    explicit FailingSource(std::string_view bytes) : size_(bytes.size()), bytes_(bytes) {}
    std::size_t Read(std::span<char> buffer) override {
        // The failure comes only after all the bytes have been delivered; with an empty input the
        // very first Read throws.
        if (bytes_.Delivered() == size_)
            throw InOutError(161);
        return bytes_.Read(buffer);
    }

private:
    std::size_t size_;
    MemorySource bytes_;
};

// ParseRivers fills the caller's table field by field, so after the exception the fields already
// finished remain and the later ones are still empty.
TEST(ParseRivers, AFailingReadKeepsWhatWasStored) {
    const std::string two = Join(RecordsLines(1, 2), "\n");
    const struct {
        const char* name;
        std::string input;
        TLuxRivers expected;
    } cases[] = {
        {"first read", "", {}},
        {"end-of-file test after a record", two, TableOf(1, 2)},
        {"between fields", two + "River 3\nSource 3\nB\n",
         [&] {
             auto table = TableOf(1, 2);
             table[3] = {"River 3", "Source 3", "Belscht", "", "", ""};
             return table;
         }()},
        {"inside a line", two + "River 3\nSour",
         [&] {
             auto table = TableOf(1, 2);
             // The unfinished "Sour" is dropped. A line cut off by an error is not stored, unlike
             // a last line that simply ends with the input.
             table[3].River = "River 3";
             return table;
         }()},
        {"looking for the LF after a CR", two + "River 3\r",
         [&] {
             auto table = TableOf(1, 2);
             // The CR alone completes the line, so the name is stored before the read that looks
             // for an LF fails.
             table[3].River = "River 3";
             return table;
         }()},
    };
    for (const auto& c : cases) {
        FailingSource source(c.input);
        TLuxRivers table;
        try {
            ParseRivers(source, table);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, 161) << c.name;
            EXPECT_STREQ(error.what(), "Unknown Run-Time error : 161") << c.name;
        }
        ExpectSameTable(table, c.expected, c.name);
    }
}

struct Seen {
    int record;
    RiverField field;
    long long line;
    std::string bytes;
    bool missing;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as Seen to be used in failure messages.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{record " << seen.record << ", field " << static_cast<int>(seen.field) << ", line " << seen.line
         << ", \"" << seen.bytes << "\"" << (seen.missing ? ", missing}" : "}");
}

class RecordingObserver final : public RiverParseObserver {
public:
    void FieldRead(const FieldLine& line) override {
        fields.push_back({line.Record, line.Field, line.Line, std::string(line.Bytes), line.Missing});
    }
    void Ended(const ParseEnd& parsed) override { end = parsed; }
    std::vector<Seen> fields;
    // Empty until Ended is called, which lets the tests tell a call that never came from a summary
    // of zeros.
    std::optional<ParseEnd> end;
};

TEST(ParseRivers, TellsTheObserverWhereEachFieldStands) {
    const std::string input = "\r\n\nRiver 1\r\nSource 1\rl\n\nB\nInto 1\n\nRiver 2";
    using F = RiverField;
    const std::vector<Seen> expected = {
        {1, F::River, 3, "River 1", false},   {1, F::SourcePlace, 4, "Source 1", false},
        {1, F::SourceCountry, 5, "l", false}, {1, F::MouthPlace, 6, "", false},
        {1, F::MouthCountry, 7, "B", false},  {1, F::MouthRiver, 8, "Into 1", false},
        {2, F::River, 10, "River 2", false},  {2, F::SourcePlace, 10, "", true},
        {2, F::SourceCountry, 10, "", true},  {2, F::MouthPlace, 10, "", true},
        {2, F::MouthCountry, 10, "", true},   {2, F::MouthRiver, 10, "", true},
    };
    // One-byte chunks put the CR and LF of a pair into separate reads, which must not count as two
    // lines.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{4}, std::numeric_limits<std::size_t>::max()}) {
        MemorySource source(input, chunk);
        TLuxRivers table;
        RecordingObserver observer;
        ParseRivers(source, table, &observer);
        EXPECT_EQ(observer.fields, expected) << "chunks of " << chunk;
        ASSERT_TRUE(observer.end) << "chunks of " << chunk;
        EXPECT_EQ(observer.end->Records, 2);
        EXPECT_EQ(observer.end->LastLine, 10);
        EXPECT_FALSE(observer.end->MarkLine);
        EXPECT_FALSE(observer.end->LineAfterRecords);
    }
}

TEST(ParseRivers, TellsTheObserverHowTheInputEnded) {
    const std::string fifteen = Join(RecordsLines(1, 15), "\n");
    const std::string fourteen = Join(RecordsLines(1, 14), "\n");
    const struct {
        const char* name;
        std::string input;
        // A record that has begun counts even if it is incomplete, as when byte 26 cuts record 15
        // short.
        int records;
        long long lastLine;
        std::optional<long long> markLine;
        bool bytesAfterMark;
        std::optional<long long> lineAfterRecords;
    } cases[] = {
        {"empty", "", 0, 0, {}, false, {}},
        {"only empty lines", "\n\r\n\r", 0, 3, {}, false, {}},
        {"fifteen records", fifteen, 15, 90, {}, false, {}},
        {"empty lines after", fifteen + "\r\n\n", 15, 92, {}, false, {}},
        {"a line after", fifteen + "\nRiver 16\n", 15, 92, {}, false, 92},
        {"a blank after", fifteen + " ", 15, 91, {}, false, 91},
        {"byte 26 alone at the end", fifteen + "\x1a", 15, 90, 91, false, {}},
        {"bytes after a final byte 26", fifteen + "\x1a\nmore", 15, 90, 91, true, {}},
        {"byte 26 inside record 15",
         fourteen + "Wiltz\nBas\x1a"
                    "togne\n",
         15,
         86,
         86,
         true,
         {}},
        {"byte 26 as the whole file", "\x1a", 0, 0, 1, false, {}},
        {"fourteen records", fourteen, 14, 84, {}, false, {}},
    };
    for (const auto& c : cases) {
        // In one-byte chunks, whatever follows byte 26 arrives in a later read, so the parser must
        // read on to settle BytesAfterMark.
        for (std::size_t chunk : {std::size_t{1}, std::numeric_limits<std::size_t>::max()}) {
            MemorySource source(c.input, chunk);
            TLuxRivers table;
            RecordingObserver observer;
            ParseRivers(source, table, &observer);
            ASSERT_TRUE(observer.end) << c.name;
            EXPECT_EQ(observer.end->Records, c.records) << c.name;
            EXPECT_EQ(observer.end->LastLine, c.lastLine) << c.name;
            EXPECT_EQ(observer.end->MarkLine, c.markLine) << c.name;
            EXPECT_EQ(observer.end->BytesAfterMark, c.bytesAfterMark) << c.name;
            EXPECT_EQ(observer.end->LineAfterRecords, c.lineAfterRecords) << c.name;
        }
    }
}

TEST(DecodeCountry, OnlyTheFourCodesDecode) {
    EXPECT_EQ(DecodeCountry("L"), "Lëtzebuerg");
    EXPECT_EQ(DecodeCountry("B"), "Belscht");
    EXPECT_EQ(DecodeCountry("F"), "Frankräich");
    EXPECT_EQ(DecodeCountry("D"), "Däitschland");
    // The whole line has to equal the code: lower case, a trailing blank or the full country name
    // gives an empty string.
    for (std::string_view line : {"", "l", "L ", "Lë", "Belscht", "X"})
        EXPECT_EQ(DecodeCountry(line), "") << line;
}

} // namespace
