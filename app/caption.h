// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace tavrino {

// The caption of the program's own boxes, the exception report and the Windows help box: the file name of the
// executable without folder and extension, so that a renamed copy shows its own name; where the system does
// not tell it, as in a browser, the program's own name.
std::filesystem::path ProgramCaption();

} // namespace tavrino
