// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check: tells the editor of a river data file what the quiz cannot use in it.
#include "console/written.h"
#include "data/filesource.h"
#include "data/ioerrors.h"
#include "data/rivers.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/report.h"
#include "tools/fless-check/utf8console.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

// Runs the check as a command: the arguments choose the help, the version or one file, which is
// opened as a byte source, checked and reported on. The three values here are the exit statuses
// that main returns. Findings are an ordinary result and go to standard output, while usage errors
// and failed reads go to standard error and end with 2. Output that could not be written also ends
// with 2, even when the check itself found something.
constexpr int Clean = 0;
constexpr int Findings = 1;
constexpr int Unreadable = 2;

constexpr std::string_view Help = R"(Usage: fless-check [FILE]
       fless-check --help | --version
Checks a river data file for the Tavrino quiz (FILE, by default fless.txt in the current directory),
reading it exactly as the quiz does, and reports every line the quiz cannot use.

The file is UTF-8 text: fifteen records, one per river asked about, in the quiz's order
(Äisch, Atert, Gander, ..., Wiltz), each of six lines:
  1 the river's name             4 the locality of its mouth
  2 the locality of its source   5 the country of its mouth (L, B, F or D)
  3 the country of its source    6 the river it flows into
A country is one capital letter alone on its line: L Lëtzebuerg, B Belscht, F Frankräich,
D Däitschland. Localities and rivers must be spelt exactly as the quiz lists them: every accent,
hyphen and blank counts, and nothing may stand before or after the name. Empty lines may stand
between records, but not inside one. Lines end in LF, CR or CR LF; LF followed by CR is two line
ends with an empty line between them, and the line numbers of the report count it so too.
A byte 26 (Ctrl-Z) ends the file.

Each finding is printed as FILE:LINE: record N (river), field: problem.
Exit status: 0 when the quiz can use every line, 1 when there are findings,
2 when the quiz could not read the file, the command line is wrong or the output cannot be written.
)";

constexpr std::string_view Version = "fless-check (Tavrino) " TAVRINO_VERSION "\n";

// Call it after the text has been streamed to std::cout, since the exit status has to cover that
// output.
int Written(std::string_view what) {
    return tavrino::WrittenOut("fless-check", what) ? Clean : Unreadable;
}

int Usage(std::string_view problem) {
    std::cerr << "fless-check: " << problem << "\nTry 'fless-check --help'.\n";
    return Unreadable;
}

} // namespace

int main(int argc, char** argv) {
    // Built before any output and destroyed when main returns, so that the messages on std::cerr
    // are printed within its lifetime too.
    const flesscheck::Utf8Console console;
    const auto arguments = flesscheck::Utf8Arguments(argc, argv);
    // Declared outside the try block because both handlers name the file.
    std::string file(tavrino::DataFileName);
    bool named = false;
    bool options = true;
    // Arguments act in order, the program's name skipped: "a --help b" prints the help, while "a b
    // --help" stops at b with a usage error.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (options && (argument == "--help" || argument == "-h")) {
            std::cout << Help;
            return Written("help");
        }
        if (options && argument == "--version") {
            std::cout << Version;
            return Written("version");
        }
        // After "--" a name such as "-x.txt" is taken as the file. A lone "-" is too short to be
        // an option, so it is a file name as well.
        if (options && argument == "--")
            options = false;
        else if (options && argument.size() > 1 && argument.starts_with('-'))
            return Usage("unknown option " + std::string(argument));
        else if (named)
            return Usage("only one FILE, please");
        else {
            file = argument;
            named = true;
        }
    }

    try {
        // From a u8string, so that Windows takes the name as UTF-8, not in its ANSI code page.
        tavrino::FileSource source(std::u8string(file.begin(), file.end()));
        const auto findings = flesscheck::CheckRivers(source);
        // Closed inside the try block and before printing, so that an EInOutError thrown here
        // would end with status 2 and no report.
        source.Close();
        std::cout << flesscheck::Report(file, findings);
        if (Written("report") != Clean)
            return Unreadable;
        return findings.empty() ? Clean : Findings;
    } catch (const tavrino::EInOutError& error) {
        std::cerr << "fless-check: " << file << ": " << error.what() << " (error code " << error.ErrorCode
                  << ")\n";
        return Unreadable;
    } catch (const flesscheck::LineOutOfMemory& error) {
        std::cerr << "fless-check: " << file << ": cannot read the file: " << error.what() << "\n";
        return Unreadable;
    }
}
