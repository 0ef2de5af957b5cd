// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/memory-parse.h"

#include "data/river-parser.h"
#include "tests/support/memory-source.h"

#include <memory>

void ParseInMemory(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        // Allocating and freeing the table happen inside the timed loop, so they count towards the
        // figure.
        auto rivers = std::make_unique<tavrino::TLuxRivers>();
        tavrino::MemorySource source(bytes);
        tavrino::ParseRivers(source, *rivers);
        // Using the result keeps the optimizer from dropping the parse.
        benchmark::DoNotOptimize(rivers->operator[](1).River.data());
    }
}
