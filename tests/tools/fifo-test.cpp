// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check on a fless.txt that is a FIFO no one writes to: it reads as an empty file, at once.
#include "tests/support/scratch-directory.h"
#include "tests/tools/checker-run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

using namespace flesscheck::testing;
using namespace tavrino::testing;

namespace {

using FlessCheckOnAFifo = InScratchDirectory;

TEST_F(FlessCheckOnAFifo, FinishesAsOnAnEmptyFile) {
    ASSERT_EQ(::mkfifo("fless.txt", 0600), 0);
    auto checking = std::async(std::launch::async, [] { return RunChecker({}); });
    if (checking.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "fless-check on a FIFO did not end within 10 s";
        // A writer that comes and goes lets a reader stuck in its open go on.
        const int writer = ::open("fless.txt", O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    const Outcome onFifo = checking.get();
    ::unlink("fless.txt");
    WriteFile("fless.txt", "");
    const Outcome onEmpty = RunChecker({});
    EXPECT_EQ(onFifo.status, 1);
    EXPECT_EQ(onFifo.status, onEmpty.status);
    EXPECT_EQ(onFifo.out, onEmpty.out);
    EXPECT_EQ(onFifo.err, onEmpty.err);
}

} // namespace
