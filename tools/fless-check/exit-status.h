// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/fless-check/message.h"

#include <array>
#include <string_view>

namespace flesscheck {

// Every status fless-check ends with. --help lists them from ExitStatuses, and a test holds the manual's
// EXIT STATUS section to that list.
inline constexpr int CleanExitCode = 0;
inline constexpr int FindingsExitCode = 1;
inline constexpr int UnreadableExitCode = 2;

struct ExitStatus {
    int Code;
    std::string_view Meaning; // a message, translated where it is shown
};

inline constexpr std::array ExitStatuses{
    ExitStatus{CleanExitCode, Message("the quiz can use every line")},
    ExitStatus{FindingsExitCode, Message("there are findings")},
    ExitStatus{
        UnreadableExitCode,
        Message("the file cannot be read, the command line is wrong, or the output cannot be written")},
};

} // namespace flesscheck
