// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file name with letters outside any single-byte code page reaches fless-check whole, and comes back in
// the same UTF-8 as the findings.
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"
#include "tests/tools/checker-run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace flesscheck::testing;
using namespace tavrino::testing;

namespace {

const std::string Name = "Flëss-Łëtzebuerg.txt";

std::filesystem::path Utf8Path(const std::string& name) {
    return std::u8string(name.begin(), name.end());
}

class FlessCheckUnicodeName : public InScratchDirectory {};

TEST_F(FlessCheckUnicodeName, IsFoundAndEchoedInTheFindingsEncoding) {
    std::string bytes = Shipped();
    bytes.replace(bytes.find("Miersch"), 7, "Mersch");
    WriteFile(Utf8Path(Name), bytes);
    const Outcome run = RunChecker({Name});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, Name +
                           ":4: record 1 (Äisch), mouth place: \"Mersch\" is not a known place; did you mean "
                           "\"Miersch\"?\n" +
                           Name + ": 1 finding\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(FlessCheckUnicodeName, IsNamedInUtf8WhenMissing) {
    WriteFile(Utf8Path("Flëss-Letzebuerg.txt"), Shipped());
    const Outcome run = RunChecker({Name});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "fless-check: " + Name + ": File not found (error code 2)\n");
}

} // namespace
