// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory a long line of a file takes while it is read: room for the rest of the file, taken at once, not
// grown step by step, which would hold up to twice the line and copy it over and over. A binary of its own,
// since it replaces the global allocation functions to count what is allocated.
#include "data/filesource.h"
#include "data/linereader.h"
#include "tests/support/scratchdirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// Every block carries its size in front, so that a release knows what it gives back.
constexpr std::size_t Header = alignof(std::max_align_t);

struct Counts {
    bool on = false;
    std::size_t live = 0;
    std::size_t peak = 0;
    std::size_t allocations = 0;
};
Counts counts;

void* allocate(std::size_t size) {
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

// Many times the reader's chunk, so that growing the line step by step would show.
constexpr std::size_t LineBytes = 4 << 20;

TEST_F(LongLine, TakesRoomForTheRestOfTheFileOnce) {
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } files[] = {
        {"the whole file", "", ""},
        {"after a short line", "Alzette\r\n", ""},
        {"before its line end", "", "\n"},
    };
    const std::string line(LineBytes, 'w');
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        WriteFile("fless.txt", file.before + line + file.after);
        FileSource source("fless.txt");
        LineReader reader(source);
        std::string spill;
        if (!file.before.empty()) {
            reader.TakeLine(spill);
            reader.SkipLineEnd();
        }
        counts = {.on = true};
        const auto taken = reader.TakeLine(spill);
        counts.on = false;
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->size(), LineBytes);
        EXPECT_TRUE(*taken == line);
        EXPECT_LE(counts.peak, LineBytes + LineBytes / 20) << "bytes held at most while the line was read";
        // A first block for what the buffer held, then one for the rest.
        EXPECT_LE(counts.allocations, 2u);
        source.Close();
    }
}

} // namespace
