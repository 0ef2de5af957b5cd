// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/rivers.h"
#include "data/vocabulary.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tavrino {

// Made-up facts that differ from river to river, so a judgement shows which record it was taken from.
inline TLuxRiver FixtureRiver(int n) {
    return {std::string(Rivers[n]),
            std::string(Places[n]),
            std::string(Countries[(n - 1) % 4 + 1]),
            std::string(Places[29 - n]),
            std::string(Countries[n % 4 + 1]),
            std::string(Rivers[n + 1])};
}

// Writes the fifteen fixture records as fless.txt into the current directory.
inline void WriteFixtureFile() {
    std::ofstream file("fless.txt", std::ios::binary);
    for (int n = 1; n <= AskedRivers; ++n) {
        const TLuxRiver river = FixtureRiver(n);
        file << river.River << '\n'
             << river.SourcePlace << '\n'
             << river.SourceCountry[0] << '\n'
             << river.MouthPlace << '\n'
             << river.MouthCountry[0] << '\n'
             << river.MouthRiver << '\n';
    }
    if (!file.flush())
        throw std::runtime_error("cannot write fless.txt");
}

} // namespace tavrino
