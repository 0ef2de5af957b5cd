// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

namespace tavrino {

// What the command line asks for. Qt's own options (-platform, -style, ...) and their values are allowed and
// left for the application object, which takes them out of argv; --help, --version and any other argument
// are answered here, before Qt looks for a display.
struct CommandLine {
    enum class Request { Run, Help, Version, Wrong };
    Request Asked = Request::Run;
    // For Wrong: what is wrong, as one line ("unrecognized option '--x'").
    std::string Problem;
};

CommandLine ParseCommandLine(std::span<char* const> arguments);

// The texts of --help and --version.
std::string HelpText();
std::string VersionText();

// Answers --help, --version or a wrong command line on the standard streams and returns the exit status;
// nothing when the quiz is to start. Needs no display.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

} // namespace tavrino
