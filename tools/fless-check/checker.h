// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/byte-source.h"
#include "tools/fless-check/finding.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace flesscheck {

// A line too long for the memory there is, such as one of a file without line ends that never ends: the
// file cannot be read.
class LineOutOfMemory : public std::runtime_error {
public:
    explicit LineOutOfMemory(long long line)
        : std::runtime_error("line " + std::to_string(line) + " does not fit in memory"), Line(line) {}
    long long Line;
};

// Reads a river data file with the quiz's own parser and lists its findings in the order of their lines.
// A failing source throws EInOutError, as it does for the quiz; a line that memory cannot hold throws
// LineOutOfMemory.
std::vector<Finding> CheckRivers(tavrino::ByteSource& source);

} // namespace flesscheck
