// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tavrino::bench {

// The peak resident set (VmHWM) in KiB from a /proc/.../status file; empty when it cannot be read.
inline std::optional<long long> PeakRssKib(const std::string& statusFile) {
    std::ifstream status(statusFile);
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) {
            std::istringstream fields(line.substr(6));
            long long kib = 0;
            if (fields >> kib)
                return kib;
        }
    return std::nullopt;
}

} // namespace tavrino::bench
