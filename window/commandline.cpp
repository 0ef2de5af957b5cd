// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commandline.h"

#include "window/exitstatus.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <string_view>

namespace tavrino {

namespace {

// The options that Qt 6 takes out of argv itself: QGuiApplication's, QApplication's, and those of the xcb
// platform plugin. Qt takes them with one dash only.
struct QtOption {
    // Written with its dash, as it is compared with the whole argument.
    std::string_view Name;
    // The value that follows as the next argument, as the help names it; empty for a switch.
    std::string_view Value;
    // Also accepted as -name=VALUE.
    bool WithEquals = false;
};

// An entry's Value decides how ParseCommandLine goes on: if it is not empty, the next argument is
// skipped as the option's value. A missing or wrong Value would therefore make the parser misjudge
// the argument that follows.
constexpr std::array QtOptions{
    QtOption{"-platform", "NAME"},
    QtOption{"-platformpluginpath", "DIR"},
    QtOption{"-platformtheme", "NAME"},
    QtOption{"-plugin", "NAME"},
    QtOption{"-qwindowgeometry", "GEOMETRY"},
    QtOption{"-qwindowtitle", "TITLE"},
    QtOption{"-qwindowicon", "FILE"},
    QtOption{"-reverse", ""},
    QtOption{"-session", "NAME"},
    QtOption{"-style", "NAME", true},
    QtOption{"-stylesheet", "FILE", true},
    QtOption{"-widgetcount", ""},
    QtOption{"-testability", ""},
    QtOption{"-display", "DISPLAY"},
    QtOption{"-geometry", "GEOMETRY"},
    QtOption{"-title", "TITLE"},
    QtOption{"-icon", "FILE"},
    QtOption{"-name", "NAME"},
    QtOption{"-visual", "ID"},
    QtOption{"-dograb", ""},
    QtOption{"-nograb", ""},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an argument that
// is not one of Qt's options.
const QtOption* FindQtOption(std::string_view argument) {
    // The character after the name has to be "=", which keeps "-stylesheet=x" from matching
    // "-style". An option without WithEquals matches only as a whole, so "-platform=xcb" is not
    // found.
    for (const QtOption& option : QtOptions)
        if (argument == option.Name || (option.WithEquals && argument.starts_with(option.Name) &&
                                        argument.substr(option.Name.size(), 1) == "="))
            return &option;
    return nullptr;
}

CommandLine Wrong(std::string problem) {
    return {CommandLine::Request::Wrong, std::move(problem)};
}

// The options are listed by hand, apart from the table above, so a change to one calls for a
// change to the other. The text ends with the heading under which HelpText puts the status lines.
constexpr std::string_view Options = R"(Usage: tavrino [OPTION]...
Opens the quiz "D'Flëss zu Lëtzebuerg": fifteen questions on fifteen rivers of
Luxembourg, in Luxembourgish. The facts about the rivers are read from fless.txt
in the current directory.

  -h, --help     display this help and exit
      --version  output version information and exit

Qt's options, with one dash:
  -platform NAME            the platform plugin: xcb (X11), wayland, offscreen, ...
  -platformpluginpath DIR   look for platform plugins in DIR too
  -platformtheme NAME       the platform theme
  -plugin NAME              load the input plugin NAME
  -qwindowgeometry GEOMETRY  the window's place and size, as WIDTHxHEIGHT+X+Y
  -qwindowtitle TITLE       the window's title
  -qwindowicon FILE         the window's icon
  -reverse                  lay the window out from right to left
  -session NAME             the session to restore
  -style NAME, -style=NAME  the widget style, such as Fusion or Windows
  -stylesheet FILE, -stylesheet=FILE  the style sheet to apply
  -widgetcount              at the end, say how many widgets were left
  -testability              load Qt's testability plugin
On X11 only:
  -display DISPLAY          the X display to use instead of $DISPLAY
  -geometry GEOMETRY        the same as -qwindowgeometry
  -title TITLE              the same as -qwindowtitle
  -icon FILE                the same as -qwindowicon
  -name NAME                the instance name in the window's class
  -visual ID                the X visual to use
  -dograb, -nograb          let menus grab mouse and keyboard, or not

Exit status:
)";

// Lines of the help stay within 80 columns; a longer meaning goes on under its own start.
std::string StatusLines() {
    constexpr std::size_t Width = 80;
    constexpr std::string_view Indent = "       ";
    std::string text;
    for (const ExitStatus& status : ExitStatuses) {
        std::string line = "  " + std::to_string(status.Code);
        // Pads the code to the column where the meanings start: two spaces and a three-digit code
        // take five columns, and two more spaces follow.
        line.resize(Indent.size(), ' ');
        std::string_view rest = status.Meaning;
        while (!rest.empty()) {
            std::size_t take = rest.size();
            if (line.size() + take > Width) {
                // With seven columns taken, 73 are left. A space at index 73 still serves, because
                // the 73 characters before it fill the line to exactly 80.
                take = rest.rfind(' ', Width - line.size());
                // Without a space to break at, the rest goes out whole, beyond the width, so that
                // the loop still ends.
                if (take == std::string_view::npos)
                    take = rest.size();
            }
            text += line + std::string(rest.substr(0, take)) + '\n';
            // The space at the break is dropped with the text before it, or the next line would
            // start one column too far right. At the end of the meaning there is no such space.
            rest.remove_prefix(take < rest.size() ? take + 1 : take);
            line = Indent;
        }
    }
    return text;
}

// Output lost on a full disk must not pass for a shown help.
int Written(std::string_view what) {
    // Text may still sit in the buffer, and a failure to write it shows in the stream's state only
    // after the flush.
    std::cout.flush();
    if (std::cout)
        return ClosedExitCode;
    std::cerr << "tavrino: cannot write the " << what << "\n";
    return UsageExitCode;
}

} // namespace

// The first argument that settles the matter wins: "--help" before an unknown option gives the
// help, after one it gives the error. The count starts at 1 to pass over the program's name.
CommandLine ParseCommandLine(std::span<char* const> arguments) {
    bool options = true;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The program takes no operands, so one is an error. A lone "-" counts as an operand, and
        // after "--" so does anything else, even "--help" or a second "--".
        if (!options || !argument.starts_with('-') || argument == "-")
            return Wrong("extra operand '" + std::string(argument) + "'");
        if (argument == "--help" || argument == "-h")
            return {CommandLine::Request::Help, {}};
        if (argument == "--version")
            return {CommandLine::Request::Version, {}};
        if (argument == "--") {
            options = false;
            continue;
        }
        const QtOption* option = FindQtOption(argument);
        if (!option)
            return Wrong("unrecognized option '" + std::string(argument) + "'");
        // The increment is reached only for an option whose value is a separate argument, and it
        // skips that value unread: in "-title --help" the title is "--help". "-style=Fusion"
        // carries its value, so nothing is skipped.
        if (!option->Value.empty() && argument == option->Name && ++i == arguments.size())
            return Wrong("option '" + std::string(argument) + "' requires an argument");
    }
    return {};
}

std::string HelpText() {
    // The status lines are built from ExitStatuses, so a status added there appears in the help by
    // itself.
    return std::string(Options) + StatusLines();
}

std::string VersionText() {
    // TAVRINO_VERSION is joined to its neighbours by the compiler, so it has to be defined as a
    // string literal.
    return "tavrino (Tavrino) " TAVRINO_VERSION "\n"
           "Copyright (C) 2026 The Tavrino developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    const CommandLine line = ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    switch (line.Asked) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        std::cout << HelpText();
        return Written("help");
    case CommandLine::Request::Version:
        std::cout << VersionText();
        return Written("version");
    // Leaves the switch for the message below, which goes to standard error and keeps standard
    // output free of it.
    case CommandLine::Request::Wrong:
        break;
    }
    std::cerr << "tavrino: " << line.Problem << "\nTry 'tavrino --help' for more information.\n";
    return UsageExitCode;
}

} // namespace tavrino
