// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fless.txt that the player may read but not write loads. Root may open any file for writing, so as
// root the reading is done by a child that has become the unprivileged user "nobody".
#include "data/io-errors.h"
#include "data/rivers.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

using ReadRiversDeathTest = InScratchDirectory;

// Exit codes of the child, each naming what went wrong.
constexpr int Read = 0;
constexpr int CannotDropPrivileges = 10;
constexpr int CanWrite = 11;
constexpr int ReadFailed = 12;
constexpr int WrongTable = 13;

TEST_F(ReadRiversDeathTest, AFileThePlayerMayOnlyReadLoads) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    ASSERT_EQ(::chmod("fless.txt", 0444), 0);
    // The unprivileged user must be able to get at the file.
    std::filesystem::permissions(".", std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() == 0 && nobody == nullptr)
        GTEST_SKIP() << "running as root, and there is no user nobody to read as";
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                                     ::setuid(nobody->pw_uid) != 0))
                std::_Exit(CannotDropPrivileges);
            // The test means something only where writing is refused.
            const int writing = ::open("fless.txt", O_WRONLY);
            if (writing >= 0)
                std::_Exit(CanWrite);
            TLuxRivers table;
            try {
                ReadRivers(table);
            } catch (const EInOutError& error) {
                std::fprintf(stderr, "%d %s\n", error.ErrorCode, error.what());
                std::_Exit(ReadFailed);
            }
            std::_Exit(table.items_ == TableOf(1, 15).items_ ? Read : WrongTable);
        },
        ::testing::ExitedWithCode(Read), "");
}

} // namespace
