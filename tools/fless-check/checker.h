// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/bytesource.h"

#include <string>
#include <vector>

namespace flesscheck {

// Something in the data file that the quiz cannot use, or that the editor did not mean.
struct Finding {
    long long Line;
    std::string Text;
};

// Reads a river data file with the quiz's own parser and lists its findings in the order of their lines.
// A failing source throws EInOutError, as it does for the quiz.
std::vector<Finding> CheckRivers(tavrino::ByteSource& source);

} // namespace flesscheck
