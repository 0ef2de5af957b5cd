// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader gives back the descriptor it opened, on every way out. Counted through /proc, so Linux only.
#include "data/io-errors.h"
#include "data/rivers.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

std::ptrdiff_t OpenDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator{});
}

using ReadRiversDescriptors = InScratchDirectory;

TEST_F(ReadRiversDescriptors, NoneStaysOpenAfterAGoodRead) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    const auto before = OpenDescriptors();
    TLuxRivers table;
    ReadRivers(table);
    EXPECT_EQ(OpenDescriptors(), before);
}

// A folder named fless.txt opens, then fails at the first read.
TEST_F(ReadRiversDescriptors, NoneStaysOpenAfterAReadThatFailedOnceOpen) {
    std::filesystem::create_directory("fless.txt");
    const auto before = OpenDescriptors();
    TLuxRivers table;
    EXPECT_THROW(ReadRivers(table), EInOutError);
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace
