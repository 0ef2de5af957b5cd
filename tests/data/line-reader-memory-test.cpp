// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory a long line of a file takes while it is read: in proportion to the line, whatever follows it,
// and grown in a few steps, not chunk by chunk. A binary of its own, since it replaces the global allocation
// functions to count what is allocated.
#include "data/file-source.h"
#include "data/io-errors.h"
#include "data/line-reader.h"
#include "data/rivers.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every block carries its size in front, so that a release knows what it gives back.
constexpr std::size_t Header = alignof(std::max_align_t);

struct Counts {
    bool on = false;
    // While counting, an allocation that would hold more than this fails, as under a cap on memory.
    std::size_t limit = std::numeric_limits<std::size_t>::max();
    std::size_t live = 0;
    std::size_t peak = 0;
    std::size_t allocations = 0;
};
Counts counts;

void* allocate(std::size_t size) {
    if (counts.on && size > counts.limit - std::min(counts.live, counts.limit))
        throw std::bad_alloc();
    auto* block = static_cast<char*>(std::malloc(size + Header));
    if (block == nullptr)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    if (counts.on) {
        counts.live += size;
        counts.peak = std::max(counts.peak, counts.live);
        ++counts.allocations;
    }
    return block + Header;
}

void release(void* memory) noexcept {
    if (memory == nullptr)
        return;
    char* block = static_cast<char*>(memory) - Header;
    const std::size_t size = *reinterpret_cast<std::size_t*>(block);
    // A block from before the counting began is not subtracted from what the counting saw.
    if (counts.on)
        counts.live -= std::min(size, counts.live);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}

namespace {

using namespace tavrino;
using namespace tavrino::testing;

using LongLine = InScratchDirectory;

// Many times the reader's chunk, so that growing the line chunk by chunk would show.
constexpr std::size_t LineBytes = 4 << 20;

// Skips the lines before the one to take, each a line of before.
void SkipLines(LineReader& reader, const std::string& before) {
    std::string spill;
    while (reader.LineNumber() <= std::count(before.begin(), before.end(), '\n')) {
        reader.TakeLine(spill);
        reader.SkipLineEnd();
    }
}

TEST_F(LongLine, TakesRoomInAFewStepsAndInProportionToTheLine) {
    const std::string line(LineBytes, 'w');
    const std::string three = line + "\n" + line + "\n" + line + "\n";
    // The room grows eightfold, so at the last step the old room (under the line) and the new are held: the
    // new is the line's own where the line is the rest of the file, whose size tells it, and under eight
    // times the line elsewhere.
    const double restOfFile = 2;
    const double amongOthers = 9;
    const struct {
        const char* name;
        std::string before;
        std::string after;
        double peak; // times the line
    } files[] = {
        {"the whole file", "", "", restOfFile},
        {"after a short line", "Alzette\r\n", "", restOfFile},
        {"before its line end", "", "\n", restOfFile},
        {"after three as long", three, "", restOfFile},
        {"before three as long", "", "\n" + three, amongOthers},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        WriteFile("fless.txt", file.before + line + file.after);
        FileSource source("fless.txt");
        LineReader reader(source);
        SkipLines(reader, file.before);
        std::string spill;
        counts = {.on = true};
        const auto taken = reader.TakeLine(spill);
        counts.on = false;
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->size(), LineBytes);
        EXPECT_TRUE(*taken == line);
        EXPECT_LE(double(counts.peak), file.peak * LineBytes) << "bytes held at most while the line was read";
        EXPECT_LE(spill.capacity(), 2 * LineBytes) << "room the line keeps";
        // The first block for what the buffer held, then eightfold from there: four steps reach the line.
        EXPECT_LE(counts.allocations, 5u);
        source.Close();
    }
}

// The file the quiz could not read under a cap on its address space: every line long. What the lines keep,
// and what reading them holds on top, follow the file, not the rest of it from each line on.
TEST_F(LongLine, AFileOfLongLinesHoldsMemoryInProportionToItself) {
    constexpr std::size_t Lines = 15;
    constexpr std::size_t Bytes = 1 << 20;
    std::string bytes;
    for (std::size_t i = 0; i < Lines; ++i)
        bytes += std::string(Bytes, char('a' + i)) + "\n";
    WriteFile("fless.txt", bytes);
    FileSource source("fless.txt");
    LineReader reader(source);
    std::vector<std::string> kept;
    kept.reserve(Lines);
    counts = {.on = true};
    std::string spill;
    while (const auto taken = reader.TakeLine(spill)) {
        // As the parser stores a line gathered from several reads: moved into its field.
        kept.push_back(std::move(spill));
        spill = std::string();
        reader.SkipLineEnd();
    }
    counts.on = false;
    ASSERT_EQ(kept.size(), Lines);
    for (std::size_t i = 0; i < Lines; ++i)
        EXPECT_EQ(kept[i], std::string(Bytes, char('a' + i))) << "line " << i + 1;
    EXPECT_LE(counts.live, 2 * Lines * Bytes) << "bytes the lines keep";
    EXPECT_LE(counts.peak, 2 * Lines * Bytes + 9 * Bytes) << "bytes held at most";
    source.Close();
}

// A line that memory cannot hold is told by its number, to the quiz's report as to the checker, whichever
// read of it fails.
TEST_F(LongLine, ALineThatMemoryCannotHoldIsToldByItsNumber) {
    const std::string line(LineBytes, 'w');
    WriteFile("fless.txt", "\xc3\x84isch\n" + line + "\nL\n");
    for (const std::size_t limit : {std::size_t(1000), std::size_t(100000), LineBytes / 2}) {
        SCOPED_TRACE(limit);
        TLuxRivers table;
        counts = {.on = true, .limit = limit};
        try {
            ReadRivers(table);
            counts.on = false;
            ADD_FAILURE() << "read within " << limit << " bytes";
        } catch (const LineOutOfMemory& error) {
            counts.on = false;
            EXPECT_EQ(error.Line, 2);
            EXPECT_STREQ(error.what(), "line 2 does not fit in memory");
        }
    }
}

} // namespace
