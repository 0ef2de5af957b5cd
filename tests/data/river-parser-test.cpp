// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/io-errors.h"
#include "data/river-parser.h"
#include "tests/support/memory-source.h"
#include "tests/support/recording-observer.h"
#include "tests/support/river-files.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

// Checks what ParseRivers does beyond filling a table: how far it reads, what stays stored when a
// read fails, and what it tells an observer. Input comes from a MemorySource, or from a
// FailingSource that wraps one and throws once its bytes are used up. A RecordingObserver keeps
// the lines, failures and ends it is told of, and its flag decides whether the parser reads on
// past the fifteenth record. Several tests repeat with different chunk sizes, since the results
// must not depend on where a read happens to stop. DecodeCountry is tested on its own at the end.
TEST(ParseRivers, ReadsNoFurtherThanTheFifteenthRecord) {
    // With CR the parser can tell whether an LF belongs to the last line end only by looking one
    // byte past the records.
    for (std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
        const std::string records = Join(RecordsLines(1, 15), lineEnd);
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
    explicit FailingSource(std::string_view bytes,
                           std::size_t chunk = std::numeric_limits<std::size_t>::max())
        : size_(bytes.size()), bytes_(bytes, chunk) {}
    std::size_t Read(std::span<char> buffer) override {
        // Fails where a plain source would come to its end, so the parser never sees an ordinary
        // end of input here. With no bytes at all the very first read throws.
        if (bytes_.Delivered() == size_)
            throw InOutError(161);
        return bytes_.Read(buffer);
    }

private:
    std::size_t size_;
    MemorySource bytes_;
};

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
             // The line B was complete before the failure, so it is stored, already decoded.
             table[3] = {"River 3", "Source 3", "Belscht", "", "", ""};
             return table;
         }()},
        {"inside a line", two + "River 3\nSour",
         [&] {
             auto table = TableOf(1, 2);
             // Sour is not stored: a failed read drops the line it interrupts, whereas a true end
             // of input would store it as a last line without a line end.
             table[3].River = "River 3";
             return table;
         }()},
        {"looking for the LF after a CR", two + "River 3\r",
         [&] {
             auto table = TableOf(1, 2);
             // The CR already ends the line, so the river is stored before the read that looks for
             // an LF fails.
             table[3].River = "River 3";
             return table;
         }()},
    };
    for (const auto& c : cases) {
        FailingSource source(c.input);
        TLuxRivers table;
        try {
            ParseRivers(source, table);
            // Does not leave the test, so the table is still compared and the remaining cases
            // still run.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, 161) << c.name;
            EXPECT_STREQ(error.what(), "Unknown Run-Time error : 161") << c.name;
        }
        // The table was passed by reference and outlives the exception; the records read before
        // the failure must be intact in it.
        ExpectSameTable(table, c.expected, c.name);
    }
}

using L = LineEnd;
using U = LineUse;
using F = RiverField;

TEST(ParseRivers, TellsTheObserverEachLineWithItsBoundsItsEndAndItsPlace) {
    const std::string input = "\r\n\nRiver 1\r\nSource 1\rl\n\nB\nInto 1\n\nRiver 2";
    // Each row holds the line number, the offsets of its first byte and of the byte after its
    // last, its line end, its bytes, its use, its record and its field. The line end lies outside
    // the bounds: River 1 spans 3 to 10, its CRLF takes 10 and 11, and the next line starts at 12.
    // The line l is told as it stands, though it is no country code. An empty line is skipped
    // between records, with record 0, but inside record 1 it is the mouth place.
    const std::vector<SeenLine> expected = {
        {1, 0, 0, L::CrLf, "", U::Skipped, 0, F::River},
        {2, 2, 2, L::Lf, "", U::Skipped, 0, F::River},
        {3, 3, 10, L::CrLf, "River 1", U::Field, 1, F::River},
        {4, 12, 20, L::Cr, "Source 1", U::Field, 1, F::SourcePlace},
        {5, 21, 22, L::Lf, "l", U::Field, 1, F::SourceCountry},
        {6, 23, 23, L::Lf, "", U::Field, 1, F::MouthPlace},
        {7, 24, 25, L::Lf, "B", U::Field, 1, F::MouthCountry},
        {8, 26, 32, L::Lf, "Into 1", U::Field, 1, F::MouthRiver},
        {9, 33, 33, L::Lf, "", U::Skipped, 0, F::River},
        {10, 34, 41, L::None, "River 2", U::Field, 2, F::River},
    };
    // Chunks of 1 part each CR from its LF, which must still count as one line end.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{4}, std::numeric_limits<std::size_t>::max()}) {
        MemorySource source(input, chunk);
        TLuxRivers table;
        RecordingObserver observer;
        ParseRivers(source, table, &observer);
        EXPECT_EQ(observer.Lines, expected) << "chunks of " << chunk;
        // Stops the test here on failure, as the checks below index the first end.
        ASSERT_EQ(observer.Ends.size(), 1u) << "chunks of " << chunk;
        // Record 2 counts although the input ends after its first field.
        EXPECT_EQ(observer.Ends[0].Records, 2);
        EXPECT_EQ(observer.Ends[0].LastLine, 10);
        EXPECT_FALSE(observer.Ends[0].MarkLine);
        EXPECT_TRUE(observer.Failures.empty());
    }
}

TEST(ParseRivers, ReadsOnPastTheRecordsOnlyWhenAsked) {
    // The text after byte 26 is a literal of its own because its first letter, a, is a hex digit
    // and would extend the escape.
    const std::string input = Join(RecordsLines(1, 15), "\n") + "\r\nRiver 16\r\x1a" + "after";
    for (const bool readOn : {false, true}) {
        MemorySource source(input, 3);
        TLuxRivers table;
        RecordingObserver observer(readOn);
        ParseRivers(source, table, &observer);
        ExpectSameTable(table, TableOf(1, 15), "reading on");
        ASSERT_EQ(observer.Ends.size(), 1u);
        const ParseEnd& end = observer.Ends[0];
        // Fifteen records of six lines make 90, so what is left are the lines told after the
        // records.
        std::vector<SeenLine> after(observer.Lines.begin() + 90, observer.Lines.end());
        if (!readOn) {
            // Without reading on, neither the further lines nor the byte 26 behind them are
            // noticed.
            EXPECT_EQ(after, std::vector<SeenLine>{});
            EXPECT_EQ(end.LastLine, 90);
            EXPECT_FALSE(end.MarkLine);
            continue;
        }
        const std::uint64_t at = Join(RecordsLines(1, 15), "\n").size();
        EXPECT_EQ(after, (std::vector<SeenLine>{
                             {91, at, at, L::CrLf, "", U::AfterRecords, 0, F::River},
                             {92, at + 2, at + 10, L::Cr, "River 16", U::AfterRecords, 0, F::River}}));
        EXPECT_EQ(end.LastLine, 92);
        EXPECT_EQ(end.MarkLine, 93);
        EXPECT_TRUE(end.BytesAfterMark);
    }
}

TEST(ParseRivers, TellsTheObserverWhereAReadFailedAndWhetherTheQuizWouldHaveMadeIt) {
    const std::string fifteen = Join(RecordsLines(1, 15), "\n");
    const std::string late = fifteen + "\nMo";
    {
        FailingSource source("River 1\nSour", 5);
        TLuxRivers table;
        RecordingObserver observer;
        EXPECT_THROW(ParseRivers(source, table, &observer), EInOutError);
        EXPECT_EQ(observer.Failures, (std::vector<SeenFailure>{{161, 2, 12, false}}));
        EXPECT_TRUE(observer.Ends.empty());
    }
    {
        // Past the fifteenth record the quiz reads nothing, so the failure ends the input there.
        FailingSource source(late, 5);
        TLuxRivers table;
        RecordingObserver observer(true);
        // Must return normally: the table is already complete, so the error goes to the observer
        // alone.
        ParseRivers(source, table, &observer);
        ExpectSameTable(table, TableOf(1, 15), "a failure after the records");
        EXPECT_EQ(observer.Failures, (std::vector<SeenFailure>{{161, 92, late.size(), true}}));
        ASSERT_EQ(observer.Lines.size(), 92u);
        // Unlike a line cut off within the records, the piece read before this failure is told as
        // a last line without a line end.
        EXPECT_EQ(observer.Lines.back().Bytes, "Mo");
        EXPECT_EQ(observer.Lines.back().End, L::None);
        ASSERT_EQ(observer.Ends.size(), 1u);
        EXPECT_EQ(observer.Ends[0].LastLine, 92);
    }
}

TEST(ParseRivers, TellsTheObserverHowTheInputEnded) {
    const std::string fifteen = Join(RecordsLines(1, 15), "\n");
    const std::string fourteen = Join(RecordsLines(1, 14), "\n");
    const struct {
        const char* name;
        std::string input;
        int records;
        long long lastLine;
        // Empty when the input holds no byte 26, which differs from a mark on some line.
        std::optional<long long> markLine;
        bool bytesAfterMark;
    } cases[] = {
        {"empty", "", 0, 0, {}, false},
        {"only empty lines", "\n\r\n\r", 0, 3, {}, false},
        {"fifteen records", fifteen, 15, 90, {}, false},
        {"empty lines after", fifteen + "\r\n\n", 15, 92, {}, false},
        {"a line after", fifteen + "\nRiver 16\n", 15, 92, {}, false},
        {"a blank after", fifteen + " ", 15, 91, {}, false},
        {"byte 26 alone at the end", fifteen + "\x1a", 15, 90, 91, false},
        {"bytes after a final byte 26", fifteen + "\x1a\nmore", 15, 90, 91, true},
        {"byte 26 inside record 15",
         fourteen + "Wiltz\nBas\x1a"
                    "togne\n",
         15, 86, 86, true},
        {"byte 26 as the whole file", "\x1a", 0, 0, 1, false},
        {"fourteen records", fourteen, 14, 84, {}, false},
    };
    for (const auto& c : cases) {
        // With chunks of 1 the bytes after byte 26 come only with a later read; with the largest
        // they are already at hand. Both must give the same answer.
        for (std::size_t chunk : {std::size_t{1}, std::numeric_limits<std::size_t>::max()}) {
            MemorySource source(c.input, chunk);
            TLuxRivers table;
            RecordingObserver observer(true);
            ParseRivers(source, table, &observer);
            ASSERT_EQ(observer.Ends.size(), 1u) << c.name;
            const ParseEnd& end = observer.Ends[0];
            EXPECT_EQ(end.Records, c.records) << c.name;
            EXPECT_EQ(end.LastLine, c.lastLine) << c.name;
            EXPECT_EQ(end.MarkLine, c.markLine) << c.name;
            EXPECT_EQ(end.BytesAfterMark, c.bytesAfterMark) << c.name;
            // The end is told last: no line may follow it.
            EXPECT_EQ(observer.LinesWhenEnded, observer.Lines.size()) << c.name;
        }
    }
}

TEST(DecodeCountry, OnlyTheFourCodesDecode) {
    EXPECT_EQ(DecodeCountry("L"), "Lëtzebuerg");
    EXPECT_EQ(DecodeCountry("B"), "Belscht");
    EXPECT_EQ(DecodeCountry("F"), "Frankräich");
    EXPECT_EQ(DecodeCountry("D"), "Däitschland");
    // Neither a line that merely begins with a code nor an already decoded name is accepted; the
    // answer is an empty string, not an error.
    for (std::string_view line : {"", "l", "L ", "Lë", "Belscht", "X"})
        EXPECT_EQ(DecodeCountry(line), "") << line;
}

} // namespace
