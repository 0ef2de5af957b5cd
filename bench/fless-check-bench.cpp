// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check's checking against the quiz's own parse of the same bytes, which it runs inside:
//   fless-check-bench SHIPPED_FLESS_TXT [benchmark flags]
// The inputs are those of bench/fless-inputs.h.
// CheckRivers/NAME is the checker, ParseRivers/NAME the quiz's parser; report_bytes is the size of the report
// fless-check prints for the file.
#include "bench/fless-inputs.h"
#include "bench/memory-parse.h"
#include "tests/support/memory-source.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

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
    const auto findings = flesscheck::CheckRivers(source);
    state.counters["report_bytes"] = static_cast<double>(flesscheck::Report("fless.txt", findings).size());
    state.counters["findings"] = static_cast<double>(findings.size());
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fless-check-bench SHIPPED_FLESS_TXT [benchmark flags]\n");
        return 2;
    }
    try {
        const std::string shipped = ReadShipped(argv[1]);
        for (const std::string_view name : FlessInputNames) {
            const std::string bytes = FlessInput(shipped, name);
            benchmark::RegisterBenchmark(("CheckRivers/" + std::string(name)).c_str(), Check, bytes);
            benchmark::RegisterBenchmark(("ParseRivers/" + std::string(name)).c_str(), ParseInMemory, bytes);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fless-check-bench: %s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
