// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"
#include "window/tavrino.h"

// Constructs the application object first, then passes RunMainWindow a factory for the quiz window
// and returns its result as exit code.
int main(int argc, char* argv[]) {
    tavrino::TavrinoApplication application(argc, argv);
    return tavrino::RunMainWindow([] { return std::make_unique<tavrino::TfTavrino>(); });
}
