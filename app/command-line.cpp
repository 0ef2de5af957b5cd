// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command-line.h"

#include "app/caption.h"
#include "app/exit-status.h"
#include "console/written.h"
#include "product/facts.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <QString>

#include <windows.h>
#endif

namespace tavrino {

namespace {

bool OnPlatform(const QtOption& option, Platform platform) {
    return platform == Platform::Linux || !option.X11Only;
}

struct Match {
    const QtOption* Option = nullptr;
    bool ValueFollows = false;
    // The value after "=", for an option that takes one there.
    std::optional<std::string_view> Attached;
};

// The option that this part of Qt takes from argument, and whether its value is the next argument. Qt strips
// one dash of two before it compares.
Match Matching(std::string_view argument, QtPart part, Platform platform) {
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    for (const QtOption& option : QtOptions) {
        if (option.Part != part || !OnPlatform(option, platform) || !argument.starts_with(option.Name))
            continue;
        const std::string_view rest = argument.substr(option.Name.size());
        if (rest.empty())
            return {&option, !option.Value.empty(), std::nullopt};
        if (option.WithEquals && rest.starts_with('='))
            return {&option, false, rest.substr(1)};
    }
    return {};
}

CommandLine Wrong(std::string problem) {
    return {CommandLine::Request::Wrong, std::move(problem)};
}

// An argument as the problem shows it, in UTF-8. Windows hands main() its arguments in the ANSI code page.
std::string Quoted(std::string_view argument) {
    // Appended piece by piece: GCC 12 at -O3 takes a literal put in front of a string for an overlapping
    // copy (-Wrestrict, GCC bug 105329).
    std::string quoted = "'";
#ifdef _WIN32
    const QByteArray bytes(argument.data(), static_cast<qsizetype>(argument.size()));
    quoted += QString::fromLocal8Bit(bytes).toStdString();
#else
    quoted += argument;
#endif
    quoted += '\'';
    return quoted;
}

// The width and height that Qt takes from a geometry. It reads it token by token, as X11's XParseGeometry
// does: a number after "x" (or at the start) is the width, then the height, one after "+" or "-" an offset;
// it stops at the first token it cannot read, a number beyond an int included, and leaves the rest.
std::pair<long long, long long> GeometrySize(std::string_view geometry) {
    long long width = -1, height = -1;
    std::size_t at = 0;
    for (int token = 0; token < 4 && at < geometry.size(); ++token) {
        char op = geometry[at];
        if (op == '+' || op == '-' || op == 'x')
            ++at;
        else if (op >= '0' && op <= '9')
            op = 'x';
        else
            break;
        const std::size_t digits = at;
        long long value = 0;
        for (; at < geometry.size() && geometry[at] >= '0' && geometry[at] <= '9'; ++at)
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (geometry[at] - '0');
        if (at == digits || value > std::numeric_limits<int>::max())
            break;
        // An offset is read past: a place does not make the window's picture larger.
        if (op == 'x')
            (width >= 0 ? height : width) = value;
    }
    return {width, height};
}

// What is wrong with the value of an option, for Qt to run with it; nothing when it will do.
std::optional<std::string> ValueProblem(const QtOption& option, std::string_view value) {
    switch (option.Checked) {
    case QtValue::Any:
        break;
    case QtValue::Geometry: {
        const auto [width, height] = GeometrySize(value);
        if (std::max(width, height) > LongestWindowSide)
            return "option " + Quoted(option.Name) +
                   " asks for a window larger than Qt can draw: " + Quoted(value) +
                   "; its width and height can be at most " + std::to_string(LongestWindowSide);
        break;
    }
    case QtValue::File: {
        std::error_code error;
        const auto status = std::filesystem::status(std::filesystem::path(value), error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return "option " + Quoted(option.Name) + " wants a file to read: " + Quoted(value) +
                   " is not a regular file";
        break;
    }
    }
    return std::nullopt;
}

// The help's opening, in two pieces around the data file's name.
constexpr std::string_view UsageStart = R"(Usage: tavrino [OPTION]...
Opens the quiz "D'Flëss zu Lëtzebuerg": fifteen questions on fifteen rivers of
Luxembourg, in Luxembourgish. The facts about the rivers are read from )";
constexpr std::string_view UsageEnd = R"(
in the current directory.

  -h, --help     display this help and exit
      --version  output version information and exit

Qt's options, with one dash or two:
)";

// One entry of a list in the help: its start, and its meaning from column indent on. Lines stay within 80
// columns; a longer meaning goes on in its column on the lines below, and a start too wide for its column
// stands on a line of its own, with the meaning in its column below it.
std::string Entry(std::string line, std::string_view meaning, std::size_t indent) {
    constexpr std::size_t Width = 80;
    std::string text;
    if (line.size() + 2 > indent) {
        text = line + '\n';
        line.clear();
    }
    line.resize(indent, ' ');
    while (!meaning.empty()) {
        std::size_t take = meaning.size();
        if (line.size() + take > Width) {
            take = meaning.rfind(' ', Width - line.size());
            if (take == std::string_view::npos)
                take = meaning.size();
        }
        text += line + std::string(meaning.substr(0, take)) + '\n';
        meaning.remove_prefix(take < meaning.size() ? take + 1 : take);
        line.assign(indent, ' ');
    }
    return text;
}

std::string OptionLines(bool x11Only, Platform platform) {
    constexpr std::size_t Indent = 28;
    std::string text;
    for (const QtOption& option : QtOptions) {
        if (option.X11Only != x11Only || !OnPlatform(option, platform))
            continue;
        std::string forms = "  ";
        forms += option.Name;
        if (!option.Value.empty()) {
            forms += ' ';
            forms += option.Value;
        }
        if (option.WithEquals) {
            forms += ", ";
            forms += option.Name;
            forms += '=';
            forms += option.Value;
        }
        text += Entry(forms, option.Meaning, Indent);
    }
    return text;
}

std::string StatusLines() {
    constexpr std::size_t Indent = 7;
    std::string text;
    for (const ExitStatus& status : ExitStatuses)
        text += Entry("  " + std::to_string(status.Code), status.Meaning, Indent);
    return text;
}

#ifdef _WIN32
// Shows text as Qt's command-line parser does where no console takes it; false if the box could not open.
bool InMessageBox(const std::string& text, UINT icon) {
    const std::wstring caption = ProgramCaption().wstring();
    const std::wstring message = QString::fromStdString(text).toStdWString();
    return MessageBoxW(nullptr, message.c_str(), caption.c_str(),
                       MB_OK | MB_TOPMOST | MB_SETFOREGROUND | icon) != 0;
}
#endif

// Shows the help or the version; the status says whether it reached the player.
int Shown([[maybe_unused]] Answers shown, const std::string& text, std::string_view what) {
#ifdef _WIN32
    if (shown == Answers::InMessageBox)
        return InMessageBox(text, MB_ICONINFORMATION) ? ClosedExitCode : UsageExitCode;
#endif
    std::cout << text;
    return WrittenOut("tavrino", what) ? ClosedExitCode : UsageExitCode;
}

} // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments, Platform platform) {
    // What Qt takes, part by part as it reads argv, each from what the parts before it left. A value is taken
    // whole, even one that looks like an option.
    std::vector<bool> takenByQt(arguments.size());
    std::size_t lacksValue = arguments.size();
    // The problem of an option's value, by the place of the option.
    std::vector<std::optional<std::string>> badValue(arguments.size());
    for (const QtPart part : {QtPart::Platform, QtPart::Xcb, QtPart::Core, QtPart::Gui, QtPart::Widgets}) {
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            if (takenByQt[i] || !std::string_view(arguments[i]).starts_with('-'))
                continue;
            const Match match = Matching(arguments[i], part, platform);
            if (!match.Option)
                continue;
            takenByQt[i] = true;
            if (match.Attached)
                badValue[i] = ValueProblem(*match.Option, *match.Attached);
            if (!match.ValueFollows)
                continue;
            std::size_t value = i + 1;
            while (value < arguments.size() && takenByQt[value])
                ++value;
            if (value == arguments.size())
                lacksValue = std::min(lacksValue, i);
            else {
                takenByQt[value] = true;
                badValue[i] = ValueProblem(*match.Option, arguments[value]);
            }
            i = value;
        }
    }

    bool options = true;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (i == lacksValue)
            return Wrong("option " + Quoted(argument) + " requires an argument");
        if (badValue[i])
            return Wrong(*badValue[i]);
        if (takenByQt[i])
            continue;
        if (!options || !argument.starts_with('-') || argument == "-")
            return Wrong("extra operand " + Quoted(argument) + ": the quiz takes no file; it reads " +
                         std::string(product::DataFileName) + " in the current directory");
        if (argument == "--help" || argument == "-h")
            return {CommandLine::Request::Help, {}};
        if (argument == "--version")
            return {CommandLine::Request::Version, {}};
        if (argument == "--")
            options = false;
        else
            return Wrong("unrecognized option " + Quoted(argument));
    }
    return {};
}

std::string HelpText(Platform platform) {
    std::string text(UsageStart);
    text += product::DataFileName;
    text += UsageEnd;
    text += OptionLines(false, platform);
    if (platform == Platform::Linux)
        text += "On X11 only:\n" + OptionLines(true, platform);
    return text + "\nExit status:\n" + StatusLines();
}

std::string VersionText() {
    std::string text = "tavrino (";
    text += product::Name;
    text += ") ";
    text += product::Version;
    text += "\nCopyright (C) ";
    text += product::CopyrightYear;
    text += ' ';
    text += product::Publisher;
    text += "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

Answers WhereAnswersShow() {
#ifdef _WIN32
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (!GetConsoleWindow() && !(startup.dwFlags & STARTF_USESTDHANDLES))
        return Answers::InMessageBox;
#endif
    return Answers::OnStreams;
}

std::optional<int> AnswerCommandLine(int argc, char* argv[], Answers shown) {
    const CommandLine line = ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    switch (line.Asked) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        return Shown(shown, HelpText(), "help");
    case CommandLine::Request::Version:
        return Shown(shown, VersionText(), "version");
    case CommandLine::Request::Wrong:
        break;
    }
    const std::string usage = "tavrino: " + line.Problem + "\nTry 'tavrino --help' for more information.\n";
#ifdef _WIN32
    if (shown == Answers::InMessageBox) {
        InMessageBox(usage, MB_ICONERROR);
        return UsageExitCode;
    }
#endif
    std::cerr << usage;
    return UsageExitCode;
}

} // namespace tavrino
