// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace flesscheck {

// The command line in UTF-8, the program's name first. On Windows it comes from the wide command line, so
// a file name with letters outside the ANSI code page arrives whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// For its lifetime, standard output and error show the program's UTF-8 text right: on Windows a console gets
// it through WriteConsoleW, and a file or a pipe gets the UTF-8 bytes; elsewhere the bytes go out as they
// are. On Windows, a console made for the program alone (a double click, or a file dropped on it) waits for a
// key, with a line saying so, before the program ends and the console closes.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
#ifdef _WIN32
    bool ownsConsole_ = false;
    std::unique_ptr<std::streambuf> out_;
    std::unique_ptr<std::streambuf> err_;
    std::streambuf* previousOut_ = nullptr;
    std::streambuf* previousErr_ = nullptr;
#endif
};

} // namespace flesscheck
