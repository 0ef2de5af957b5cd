// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace tavrino {

// Every status the program ends with. --help lists them from ExitStatuses, and a test holds the manual's EXIT
// STATUS section to that list.
inline constexpr int ClosedExitCode = 0;
// Abort in an exception report, or an exception while a report is open.
inline constexpr int AbortExitCode = 1;
// Qt could not start: no display it can reach, or no platform plugin.
inline constexpr int NoDisplayExitCode = 1;
inline constexpr int UsageExitCode = 2;
// After the report of an exception that the program cannot go on from (the main window could not be created,
// or nothing caught it) was answered with OK.
inline constexpr int UnhandledExceptionExitCode = 217;

struct ExitStatus {
    int Code;
    std::string_view Meaning;
};

inline constexpr std::array ExitStatuses{
    ExitStatus{ClosedExitCode, "the window was closed, or the help or the version was shown"},
    ExitStatus{AbortExitCode,
               "Abort was pressed in an error report, an error came while a report was open, or "
               "Qt could not start (no display it can reach, no platform plugin)"},
    ExitStatus{UsageExitCode, "the command line is wrong, or the help or the version could not be written"},
    ExitStatus{UnhandledExceptionExitCode, "the window could not be created, or an error that nothing caught "
                                           "was reported, and OK was pressed"},
};
static_assert(NoDisplayExitCode == AbortExitCode, "ExitStatuses gives both one line");

} // namespace tavrino
