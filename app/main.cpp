// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/command-line.h"
#include "window/tavrino.h"

int main(int argc, char* argv[]) {
    // Before the application object, which needs a display.
    if (const auto status = tavrino::AnswerCommandLine(argc, argv))
        return *status;
    tavrino::TavrinoApplication application(argc, argv);
    return tavrino::RunMainWindow([] { return std::make_unique<tavrino::TfTavrino>(); });
}
