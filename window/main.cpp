// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"
#include "window/tavrino.h"

int main(int argc, char* argv[]) {
    // Sizes and font heights are meant in device pixels, so Qt must not scale them.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    tavrino::TavrinoApplication application(argc, argv);
    return tavrino::RunMainWindow([] { return std::make_unique<tavrino::TfTavrino>(); });
}
