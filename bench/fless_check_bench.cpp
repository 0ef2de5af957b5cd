// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check's checking against the quiz's own parse of the same bytes, which it runs inside:
//   fless_check_bench SHIPPED_FLESS_TXT [benchmark flags]
// Inputs, all in memory:
//   shipped   the shipped file
//   place10m  the shipped file with its first source place replaced by a 10 MiB line
//   lfcr      the shipped file with every line ended by LF CR, which doubles its lines
//   faults    the shipped file with a fault in nearly every line: misspelt places, lower-case and unknown
//             country codes, trailing blanks, and lines too many and too few
// CheckRivers/NAME is the checker, ParseRivers/NAME the quiz's parser; report_bytes is the size of the report
// fless-check prints for the file.
#include "tests/support/memorysource.h"
#include "data/riverparser.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

// The shipped file with faults planted in every record, each of which needs its wording and suggestion.
std::string Faulty(const std::string& shipped) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < shipped.size();) {
        const std::size_t end = std::min(shipped.find('\n', at), shipped.size());
        lines.push_back(shipped.substr(at, end - at));
        at = end + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        const std::size_t record = i / 6;
        switch (i % 6) {
        case 1:
        case 3:
            line.erase(1, 1); // a misspelt place
            break;
        case 2:
            line = static_cast<char>(line[0] + ('a' - 'A')); // a lower-case code
            break;
        case 4:
            line = record % 2 == 0 ? "X" : line + " ";
            break;
        case 5:
            line += " ";
            break;
        }
        // Every fourth record has a line too many, every fifth one too few.
        if (i % 6 == 2 && record % 4 == 1)
            text += "?\n";
        if (!(i % 6 == 4 && record % 5 == 3))
            text += line + "\n";
    }
    return text;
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
        {"faults", Faulty(shipped)},
    };
    for (const auto& [name, bytes] : inputs) {
        benchmark::RegisterBenchmark(("CheckRivers/" + name).c_str(), Check, bytes);
        benchmark::RegisterBenchmark(("ParseRivers/" + name).c_str(), Parse, bytes);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
