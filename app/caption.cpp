// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/caption.h"

#include "product/facts.h"

#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tavrino {

namespace {

// The file this process runs, as the system knows it, whatever argv[0] says; empty where it does not say.
std::filesystem::path Executable() {
#ifdef _WIN32
    std::wstring program(32768, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    return program;
#else
    std::error_code error;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    // How Linux names a file that was replaced while it runs, as an upgrade of the package replaces it.
    constexpr std::string_view Replaced = " (deleted)";
    if (program.ends_with(Replaced))
        program.resize(program.size() - Replaced.size());
    return program;
#endif
}

} // namespace

std::filesystem::path ProgramCaption() {
    std::filesystem::path caption = Executable().stem();
    if (caption.empty())
        caption = std::string(product::ProgramName);
    return caption;
}

} // namespace tavrino
