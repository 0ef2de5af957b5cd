// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads fless.txt from the current directory once, the way the quiz does, and prints
// "PEAK_RSS_KIB LONGEST_FIELD_BYTES": this process's peak resident set afterwards, and the longest field
// stored, so the peak can be set against the line it had to hold.
#include "bench/peak-rss.h"
#include "data/io-errors.h"
#include "data/rivers.h"

#include <algorithm>
#include <cstdio>
#include <string>

int main() {
    tavrino::TLuxRivers rivers;
    try {
        tavrino::ReadRivers(rivers);
    } catch (const tavrino::EInOutError& error) {
        std::fprintf(stderr, "read-peak: %s\n", error.what());
        return 1;
    }
    std::size_t longest = 0;
    for (const auto& river : rivers)
        for (const std::string* field : {&river.River, &river.SourcePlace, &river.SourceCountry,
                                         &river.MouthPlace, &river.MouthCountry, &river.MouthRiver})
            longest = std::max(longest, field->size());
    const auto peak = tavrino::bench::PeakRssKib("/proc/self/status");
    if (!peak) {
        std::fprintf(stderr, "read-peak: no peak resident set in /proc\n");
        return 1;
    }
    std::printf("%lld %zu\n", *peak, longest);
    return 0;
}
