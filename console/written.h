// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iostream>
#include <string_view>

namespace tavrino {

// Whether everything written to standard output got there. Output lost, as on a full disk, must not pass for
// a shown help or a clean report. Shared by the quiz and fless-check, so it needs nothing but the standard
// library.
inline bool OutputWritten() {
    std::cout.flush();
    return static_cast<bool>(std::cout);
}

// OutputWritten, and when it is not, standard error says "PROGRAM: cannot write the WHAT".
inline bool WrittenOut(std::string_view program, std::string_view what) {
    if (OutputWritten())
        return true;
    std::cerr << program << ": cannot write the " << what << "\n";
    return false;
}

} // namespace tavrino
