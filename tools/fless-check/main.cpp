// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check: tells the editor of a river data file what the quiz cannot use in it.
#include "console/written.h"
#include "data/file-source.h"
#include "data/io-errors.h"
#include "data/rivers.h"
#include "product/facts.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/exit-status.h"
#include "tools/fless-check/help.h"
#include "tools/fless-check/language.h"
#include "tools/fless-check/report.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/translation.h"
#include "tools/fless-check/utf8-console.h"
#include "tools/fless-check/wording.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

using flesscheck::Format;
using flesscheck::Tr;

std::string Version() {
    std::string text = "fless-check (";
    text += tavrino::product::Name;
    text += ") ";
    text += tavrino::product::Version;
    text += '\n';
    return text;
}

// Writes text to standard output; whether it all got there, or else what could not be written.
int Written(std::string_view text, std::string_view failure) {
    std::cout << text;
    if (tavrino::OutputWritten())
        return flesscheck::CleanExitCode;
    // Standard output is what failed, so the message goes to standard error.
    std::cerr << "fless-check: " << failure << "\n";
    return flesscheck::UnreadableExitCode;
}

int Usage(std::string_view problem) {
    std::cerr << "fless-check: " << problem << "\n" << Tr("Try 'fless-check --help'.") << "\n";
    return flesscheck::UnreadableExitCode;
}

} // namespace

int main(int argc, char** argv) {
    const flesscheck::Utf8Console console;
    // Must come before the first Tr or Help, since the complaints about arguments are translated
    // too.
    flesscheck::UseLanguage(flesscheck::SystemLanguage());
    const auto arguments = flesscheck::Utf8Arguments(argc, argv);
    std::string file(tavrino::DataFileName);
    bool named = false;
    // Turned off by "--", after which every argument is a file name: "-- --help" checks a file
    // called --help.
    bool options = true;
    // Arguments are taken from left to right and the first that settles the matter ends the run:
    // "a b --help" complains about b and never reaches the help. A lone "-" is too short for an
    // option and is taken as a file name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (options && (argument == "--help" || argument == "-h"))
            return Written(flesscheck::Help(), Tr("cannot write the help"));
        if (options && argument == "--version")
            return Written(Version(), Tr("cannot write the version"));
        if (options && argument == "--")
            options = false;
        else if (options && argument.size() > 1 && argument.starts_with('-'))
            return Usage(Format(Tr("unknown option %1$s"), {flesscheck::ShownName(argument)}));
        else if (named)
            return Usage(Tr("only one FILE, please"));
        else {
            file = argument;
            named = true;
        }
    }

    try {
        // From a u8string, so that Windows takes the name as UTF-8, not in its ANSI code page.
        tavrino::FileSource source(std::u8string(file.begin(), file.end()));
        const auto findings = flesscheck::CheckRivers(source);
        // An EInOutError thrown up to this point reaches its handler before any of the report is
        // written.
        source.Close();
        // A failed write outranks the findings: ending with FindingsExitCode would tell a script
        // that the report had arrived.
        if (Written(flesscheck::Report(file, findings), Tr("cannot write the report")) !=
            flesscheck::CleanExitCode)
            return flesscheck::UnreadableExitCode;
        return findings.empty() ? flesscheck::CleanExitCode : flesscheck::FindingsExitCode;
    } catch (const tavrino::EInOutError& error) {
        // Findings made before the error are lost with the call that was gathering them, so the
        // user sees this message and status 2, not part of a report.
        std::cerr << "fless-check: " << flesscheck::ShownName(file) << ": "
                  << Format(Tr("%1$s (error code %2$s)"),
                            {flesscheck::IoErrorMeaning(error), std::to_string(error.ErrorCode)})
                  << "\n";
        return flesscheck::UnreadableExitCode;
    } catch (const flesscheck::LineOutOfMemory& error) {
        // The line number comes with the exception, as the findings, which carry the other line
        // numbers, were never returned.
        std::cerr << "fless-check: " << flesscheck::ShownName(file) << ": "
                  << Format(Tr("cannot read the file: line %1$s does not fit in memory"),
                            {std::to_string(error.Line)})
                  << "\n";
        return flesscheck::UnreadableExitCode;
    }
}
