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

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string ReportOf(const std::vector<flesscheck::Finding>& findings) {
    std::string report;
    for (const auto& finding : findings)
        report += "fless.txt:" + std::to_string(finding.Line) + ": " + finding.Text + "\n";
    return report + "fless.txt: " + std::to_string(findings.size()) + " findings\n";
}

void Check(benchmark::State& state, const std::string& bytes) {
    std::size_t reportBytes = 0;
    for (auto _ : state) {
        tavrino::MemorySource source(bytes);
        const auto findings = flesscheck::CheckRivers(source);
        benchmark::DoNotOptimize(findings.data());
        state.PauseTiming();
        reportBytes = ReportOf(findings).size();
        state.ResumeTiming();
    }
    state.counters["report_bytes"] = static_cast<double>(reportBytes);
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
