// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace flesscheck {

// The command line in UTF-8, the program's name first. On Windows it comes from the wide command line, so
// a file name with letters outside the ANSI code page arrives whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// For its lifetime, a console shows the program's UTF-8 output as UTF-8 (on Windows; elsewhere it does).
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned previousCodePage_ = 0;
};

} // namespace flesscheck
