// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one judgement of a wrong answer whose expected value is long, on the real window and Qt's
// offscreen platform, its repaint included:
//   judge-bench FLESS_TXT SCRATCH [benchmark flags]
// For each length (1 KiB, 1 MiB, 10 MiB) it writes SCRATCH/LENGTH/fless.txt: FLESS_TXT with the river that
// each river flows into replaced by that many letters, which the question kind the quiz starts with asks for,
// so the judgement shows the whole value.
#include "app/application.h"
#include "data/river-records.h"
#include "data/vocabulary.h"
#include "window/tavrino.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The shipped file with each record's last line, the river it flows into, made length letters long.
std::string WithLongValues(const std::string& shipped, std::size_t length) {
    std::istringstream lines(shipped);
    std::string file;
    int number = 0;
    for (std::string line; std::getline(lines, line); ++number)
        file += (number % tavrino::FieldsPerRecord == tavrino::FieldsPerRecord - 1 ? std::string(length, 'w')
                                                                                   : line) +
                '\n';
    return file;
}

void Press(tavrino::TfTavrino& window) {
    QMetaObject::invokeMethod(&window, "bButtonClick", Qt::DirectConnection);
    QCoreApplication::processEvents();
}

// Asks, untimed, then judges a wrong answer, timed; before the last question the quiz is wound back to its
// first by its state alone, so the end-of-quiz box never opens.
void Judge(benchmark::State& state, const std::filesystem::path& directory) {
    std::filesystem::current_path(directory);
    tavrino::TfTavrino window;
    window.show();
    window.findChild<QComboBox*>("cbAnswer")->setEditText("Uelzecht");
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (window.QuestionCount == tavrino::AskedRivers - 1) {
            window.QuestionCount = 0;
            window.CorrectCount = 0;
            for (bool& used : window.RiversUsed)
                used = false;
        }
        Press(window);
        state.ResumeTiming();
        Press(window);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: judge-bench FLESS_TXT SCRATCH [benchmark flags]\n");
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    std::stringstream shipped;
    shipped << input.rdbuf();
    const std::filesystem::path scratch = std::filesystem::absolute(argv[2]);
    const struct {
        const char* name;
        std::size_t length;
    } lengths[] = {{"1KiB", 1 << 10}, {"1MiB", 1 << 20}, {"10MiB", 10 << 20}};
    for (const auto& length : lengths) {
        const std::filesystem::path directory = scratch / length.name;
        std::filesystem::create_directories(directory);
        std::ofstream(directory / "fless.txt", std::ios::binary)
            << WithLongValues(shipped.str(), length.length);
        benchmark::RegisterBenchmark((std::string("Judge/") + length.name).c_str(), Judge, directory)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    tavrino::TavrinoApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
