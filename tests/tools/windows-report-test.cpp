// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has no device that is always full; a pipe that nobody reads refuses every write just as well.
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"
#include "tests/tools/checker-run.h"

#include <gtest/gtest.h>

using namespace flesscheck::testing;
using namespace tavrino::testing;

namespace {

using FlessCheckOnWindows = InScratchDirectory;

TEST_F(FlessCheckOnWindows, AReportIntoAPipeNobodyReadsIsAFailure) {
    const Outcome broken = RunCheckerIntoBrokenPipe({"--", ShippedPath().string()});
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err, "fless-check: cannot write the report\n");
}

} // namespace
