// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/utf8console.h"

#include <windows.h>

#include <shellapi.h>

#include <stdexcept>

namespace flesscheck {

namespace {
std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        throw std::runtime_error("cannot convert the command line to UTF-8");
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating NUL
    return text;
}
} // namespace

// argv holds the command line in the ANSI code page, which loses every letter outside it.
std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        throw std::runtime_error("cannot read the command line");
    std::vector<std::string> arguments;
    try {
        for (int i = 0; i < count; ++i)
            arguments.push_back(Utf8(wide[i]));
    } catch (...) {
        LocalFree(wide);
        throw;
    }
    LocalFree(wide);
    return arguments;
}

// Without a console (output redirected to a file or a pipe) both calls fail harmlessly: the bytes go out as
// UTF-8 all the same.
Utf8Console::Utf8Console() : previousCodePage_(GetConsoleOutputCP()) {
    SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
    if (previousCodePage_ != 0)
        SetConsoleOutputCP(previousCodePage_);
}

} // namespace flesscheck
