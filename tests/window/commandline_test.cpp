// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrino;
using Request = CommandLine::Request;

namespace {

// One row of the table below: the arguments without the program name, the request they should lead
// to, and the exact error text, which is empty unless the request is Wrong.
struct Case {
    std::vector<std::string> Arguments;
    Request Asked;
    std::string Problem;
};

// Builds an argv as main would receive it, with the program name first. The vector is taken by
// value because the parser gets writable pointers into its strings, which last only until this
// function returns.
CommandLine Parse(std::vector<std::string> arguments) {
    // The name goes in before any pointer is taken, since inserting at the front moves the strings
    // and would leave earlier pointers stale.
    arguments.insert(arguments.begin(), "tavrino");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return ParseCommandLine(argv);
}

} // namespace

TEST(CommandLine, QtsOptionsPassTheHelpAndVersionAnswerAndAnythingElseIsWrong) {
    // Neighbouring rows mark the borders: -style=Fusion passes because that option takes a value,
    // while -reverse=1 fails because -reverse takes none, and -styles shows that a longer name is
    // not matched by its beginning.
    const Case cases[] = {
        {{}, Request::Run, ""},
        {{"-platform", "wayland"}, Request::Run, ""},
        // A value is taken whole, even one that looks like an option.
        {{"-qwindowtitle", "--help"}, Request::Run, ""},
        {{"-style=Fusion", "-reverse", "-stylesheet", "look.qss"}, Request::Run, ""},
        {{"-display", ":1", "-name", "quiz", "-nograb"}, Request::Run, ""},
        {{"--"}, Request::Run, ""},
        {{"--help"}, Request::Help, ""},
        {{"-h"}, Request::Help, ""},
        {{"-platform", "xcb", "--version"}, Request::Version, ""},
        // The first request counts, as in GNU programs.
        {{"--version", "--help"}, Request::Version, ""},
        {{"--bogus"}, Request::Wrong, "unrecognized option '--bogus'"},
        // Qt takes its options with one dash only.
        {{"--platform", "xcb"}, Request::Wrong, "unrecognized option '--platform'"},
        {{"-styles"}, Request::Wrong, "unrecognized option '-styles'"},
        {{"-reverse=1"}, Request::Wrong, "unrecognized option '-reverse=1'"},
        {{"-platform"}, Request::Wrong, "option '-platform' requires an argument"},
        {{"-reverse", "fless.txt"}, Request::Wrong, "extra operand 'fless.txt'"},
        {{"-"}, Request::Wrong, "extra operand '-'"},
        {{"--", "--help"}, Request::Wrong, "extra operand '--help'"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Rebuilds the command line for failure messages, so a failing row reads like "tavrino
        // --version --help".
        for (const std::string& argument : c.Arguments)
            shown += " " + argument;
        const CommandLine line = Parse(c.Arguments);
        EXPECT_EQ(line.Asked, c.Asked) << "tavrino" << shown;
        EXPECT_EQ(line.Problem, c.Problem) << "tavrino" << shown;
    }
}
