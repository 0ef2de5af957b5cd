// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check's checking against the quiz's own parse of the same bytes, which it runs inside:
//   fless_check_bench SHIPPED_FLESS_TXT [benchmark flags]
// Inputs, all in memory:
//   shipped   the shipped file
//   place10m  the shipped file with its first source place replaced by a 10 MiB line
//   lfcr      the shipped file with every line ended by LF CR, which doubles its lines
// CheckRivers/NAME is the checker, ParseRivers/NAME the quiz's parser; report_bytes is the size of the report
// fless-check prints for the file.
#include "data/memorysource.h"
#include "data/riverparser.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

void Check(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        tavrino::MemorySource source(bytes);
        const auto findings = flesscheck::CheckRivers(source);
        benchmark::DoNotOptimize(findings.data());
    }
    // Once, outside the timed loop: pausing the timer every time would cost more than a check of a small
    // file.
    tavrino::MemorySource source(bytes);
    state.counters["report_bytes"] =
        static_cast<double>(flesscheck::Report("fless.txt", flesscheck::CheckRivers(source)).size());
}

void Parse(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        auto rivers = std::make_unique<tavrino::TLuxRivers>();
        tavrino::MemorySource source(bytes);
        tavrino::ParseRivers(source, *rivers);
        benchmark::DoNotOptimize(rivers->operator[](1).River.data());
    }
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(from, at);
        out.append(text, at, found - at);
        if (found == std::string::npos)
            return out;
        out += to;
        at = found + from.size();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fless_check_bench SHIPPED_FLESS_TXT [benchmark flags]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t place = shipped.find('\n') + 1;
    const std::string inputs[][2] = {
        {"shipped", shipped},
        {"place10m",
         shipped.substr(0, place) + std::string(10 << 20, 'a') + shipped.substr(shipped.find('\n', place))},
        {"lfcr", Replaced(shipped, "\n", "\n\r")},
    };
    for (const auto& [name, bytes] : inputs) {
        benchmark::RegisterBenchmark(("CheckRivers/" + name).c_str(), Check, bytes);
        benchmark::RegisterBenchmark(("ParseRivers/" + name).c_str(), Parse, bytes);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
