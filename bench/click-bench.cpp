// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one click of the quiz's push button, on the in-memory controls and on the real window; run on
// Qt's offscreen platform:
//   click-bench DIRECTORY [benchmark flags]
// DIRECTORY holds the fless.txt the quiz reads when it is created.
#include "app/application.h"
#include "data/vocabulary.h"
#include "quiz/form.h"
#include "tests/support/memory-form.h"
#include "window/tavrino.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <filesystem>

namespace {

// An answer that stays typed for every question; judging it costs the same right or wrong.
constexpr const char* Answer = "Uelzecht";

// Times click() through a quiz on form, whose quiz is ready to start: clicks alternate between asking
// and judging. Before the last question the quiz is wound back to its first one by its state alone, so
// the end-of-quiz box never opens and no reset's control writes are timed.
template <typename Click> void TimeClicks(benchmark::State& state, tavrino::TavrinoForm& form, Click click) {
    for (auto _ : state) {
        click();
        if (form.QuestionCount == tavrino::AskedRivers - 1 && form.ButtonCaption() == "Nächst Fro") {
            form.QuestionCount = 0;
            form.CorrectCount = 0;
            for (bool& used : form.RiversUsed)
                used = false;
        }
    }
}

void MemoryFormClick(benchmark::State& state) {
    tavrino::MemoryForm form;
    form.FormCreate();
    form.Type(Answer);
    TimeClicks(state, form, [&] { form.bButtonClick(); });
}
BENCHMARK(MemoryFormClick);

// The window shown and idle, the answer typed.
class ReadyWindow {
public:
    ReadyWindow() {
        window_.show();
        window_.findChild<QComboBox*>("cbAnswer")->setEditText(Answer);
        QCoreApplication::processEvents();
    }
    tavrino::TfTavrino& operator*() { return window_; }

private:
    tavrino::TfTavrino window_;
};

// The handler's logic over the window's widgets: the same call as MemoryFormClick.
void WindowClick(benchmark::State& state) {
    ReadyWindow window;
    tavrino::TavrinoForm& form = *window;
    TimeClicks(state, form, [&] { form.bButtonClick(); });
}
BENCHMARK(WindowClick);

// All that a click of the button runs: its slot, then the repaint of what changed.
void WindowClickRepainted(benchmark::State& state) {
    ReadyWindow window;
    TimeClicks(state, *window, [&] {
        QMetaObject::invokeMethod(&*window, "bButtonClick", Qt::DirectConnection);
        QCoreApplication::processEvents();
    });
}
BENCHMARK(WindowClickRepainted);

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: click-bench DIRECTORY [benchmark flags]\n");
        return 2;
    }
    std::filesystem::current_path(argv[1]);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    tavrino::TavrinoApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
