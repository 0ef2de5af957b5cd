// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fless-check program itself: its arguments, its output and its exit codes. What it finds is tested on
// the checker's function (checker-test.cpp).
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"
#include "tests/tools/checker-run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace flesscheck::testing;
using namespace tavrino::testing;

namespace {

// The shipped file with a trailing blank planted on line 8.
std::string WithTrailingBlank() {
    std::string bytes = Shipped();
    bytes.insert(bytes.find("Thiaumont") + 9, " ");
    return bytes;
}

// The tests write files by relative name and hand the same names to the program, so both must work
// in the scratch directory. Tests of a missing fless.txt also count on finding none left there by
// another test.
class FlessCheck : public InScratchDirectory {};

TEST_F(FlessCheck, ChecksTheFileNamedOnTheCommandLine) {
    // A faultless fless.txt lies beside the faulty rivers.txt: if the argument were ignored, the
    // run would end with 0 instead of 1.
    WriteFile("fless.txt", Shipped());
    WriteFile("rivers.txt", WithTrailingBlank());
    const Outcome run = RunChecker({"rivers.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "rivers.txt:8: record 2 (Atert), source place: \"Thiaumont \" has a trailing blank; did "
              "you mean \"Thiaumont\"?\nrivers.txt: 1 finding\n");
    EXPECT_EQ(run.err, "");

    // After --, a name that starts with a dash is a file.
    WriteFile("-rivers.txt", WithTrailingBlank());
    const Outcome dashed = RunChecker({"--", "-rivers.txt"});
    EXPECT_EQ(dashed.status, 1);
    EXPECT_TRUE(dashed.out.starts_with("-rivers.txt:8: record 2 (Atert)")) << dashed.out;
    // The same file exists, but without -- its leading dash makes the name an option, and the run
    // ends with 2 instead of 1.
    EXPECT_EQ(RunChecker({"-rivers.txt"}).status, 2);
}

TEST_F(FlessCheck, ShowsAFileNameEscapedSoThatEachFindingStaysOneLine) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows file names hold neither line breaks nor control characters";
#else
    // A raw LF would break one finding over two lines, and ESC begins a terminal control sequence.
    // Both must come out as \x with two hexadecimal digits, in the finding and in the count line,
    // while the printable [2J stays as it is.
    const std::string name = "two\nlines\x1b[2J.txt";
    WriteFile(name, WithTrailingBlank());
    const Outcome run = RunChecker({name});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "two\\x0Alines\\x1B[2J.txt:8: record 2 (Atert), source place: \"Thiaumont \" has a trailing "
              "blank; did you mean \"Thiaumont\"?\ntwo\\x0Alines\\x1B[2J.txt: 1 finding\n");
    // The escaping has to hold on stderr too: here for a file that is not found, below for an
    // option that is not known.
    const Outcome missing = RunChecker({"gone\x1b]0;title\x07.txt"});
    EXPECT_EQ(missing.err, "fless-check: gone\\x1B]0;title\\x07.txt: File not found (error code 2)\n");
    const Outcome option = RunChecker({"--\x1b[2J"});
    EXPECT_TRUE(option.err.starts_with("fless-check: unknown option --\\x1B[2J\n")) << option.err;
#endif
}

TEST_F(FlessCheck, ChecksFlessTxtInTheCurrentDirectoryByDefault) {
    WriteFile("fless.txt", WithTrailingBlank());
    const Outcome faulty = RunChecker({});
    EXPECT_EQ(faulty.status, 1);
    EXPECT_TRUE(faulty.out.starts_with("fless.txt:8: record 2 (Atert)")) << faulty.out;
    // This replaces the faulty file under the same name, so the two runs differ only in its
    // contents: status 1 with a finding, 0 without.
    WriteFile("fless.txt", Shipped());
    const Outcome clean = RunChecker({});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "fless.txt: no findings\n");
    EXPECT_EQ(clean.err, "");
}

TEST_F(FlessCheck, AnUnreadableFileGivesTheQuizsMessageAndCode) {
    // Nothing has been written yet, so the default name is missing. Status 2 with an empty stdout
    // keeps this apart from a file that was read and has findings, which gives 1.
    const Outcome missing = RunChecker({});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "fless-check: fless.txt: File not found (error code 2)\n");
    EXPECT_EQ(missing.out, "");

    std::filesystem::create_directory("folder");
    const Outcome folder = RunChecker({"folder"});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "fless-check: folder: Access denied (error code 5)\n");
}

TEST_F(FlessCheck, SpeaksTheUsersLanguage) {
#ifdef _WIN32
    GTEST_SKIP()
        << "Windows gives the display language, which Wine takes from a locale the stage does not make";
#else
    // The rows fix which variable wins: LC_MESSAGES beats LANG, and LANGUAGE beats a LANG of en_US
    // but counts for nothing under LC_ALL=C. Italian, which has no texts of its own, falls back to
    // Luxembourgish, while an empty environment gives English.
    const struct {
        std::vector<std::string> environment;
        const char* finding;
        const char* error;
    } cases[] = {
        {{"LANG=lb_LU.UTF-8"},
         "Rekord 2 (Atert), Uertschaft vun der Quell",
         "Fichier net fonnt (Feelercode 2)"},
        {{"LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"},
         "Datensatz 2 (Atert), Ort der Quelle",
         "Datei nicht gefunden (Fehlercode 2)"},
        {{"LC_ALL=fr_LU.UTF-8"},
         "fiche 2 (Atert), lieu de la source",
         "Fichier introuvable (code d’erreur 2)"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=de"}, "Datensatz 2 (Atert)", "Datei nicht gefunden"},
        {{"LANG=it_IT.UTF-8"}, "Rekord 2 (Atert)", "Fichier net fonnt"},
        {{"LC_ALL=C", "LANGUAGE=de"}, "record 2 (Atert), source place", "File not found (error code 2)"},
        {{}, "record 2 (Atert), source place", "File not found (error code 2)"},
    };
    WriteFile("fless.txt", WithTrailingBlank());
    for (const auto& c : cases) {
        const Outcome run = RunCheckerWithLanguage(c.environment, {});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(std::string("fless.txt:8: ") + c.finding), std::string::npos) << run.out;
        // The file written above stays in place for the whole loop; a name that does not exist
        // shows that errors on stderr are translated like findings on stdout.
        const Outcome missing = RunCheckerWithLanguage(c.environment, {"missing.txt"});
        EXPECT_TRUE(missing.err.starts_with(std::string("fless-check: missing.txt: ") + c.error))
            << missing.err;
    }
#endif
}

TEST_F(FlessCheck, ALineThatOutgrowsMemoryMakesTheFileUnreadable) {
#if defined(_WIN32)
    GTEST_SKIP() << "the address space is limited through the POSIX shell";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit leaves";
#else
    // A file without line ends that never ends.
    std::filesystem::create_symlink("/dev/zero", "fless.txt");
    const Outcome run = RunCheckerWithin(64 * 1024, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "fless-check: fless.txt: cannot read the file: line 1 does not fit in memory\n");
    EXPECT_EQ(run.out, "");
#endif
}

TEST_F(FlessCheck, HelpAndWrongUsage) {
    for (const char* option : {"--help", "-h"}) {
        const Outcome help = RunChecker({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(help.out.starts_with("Usage: fless-check [FILE]\n")) << help.out;
        EXPECT_NE(help.out.find("L Lëtzebuerg, B Belscht, F Frankräich"), std::string::npos);
        // The text searched for contains the help's own line break, so wrapping the help
        // differently fails this check even if the words stay the same.
        EXPECT_NE(help.out.find("LF followed by CR is two line\nends"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "") << option;
    }
    EXPECT_EQ(RunChecker({"--version"}).out, "fless-check (Tavrino) " TAVRINO_VERSION "\n");

    const Outcome unknown = RunChecker({"--verbose"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("fless-check: unknown option --verbose\n")) << unknown.err;

    const Outcome two = RunChecker({"a.txt", "b.txt"});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.out, "");
}

TEST_F(FlessCheck, OutputThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full: see windows-report-test.cpp";
#endif
    // The shipped file has no findings, so its run would end with 0 if the failed write went
    // unnoticed. The other two rows cover output that involves no file.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--", ShippedPath().string()}, "fless-check: cannot write the report\n"},
        {{"--help"}, "fless-check: cannot write the help\n"},
        {{"--version"}, "fless-check: cannot write the version\n"},
    };
    for (const auto& run : cases) {
        // Only stdout goes to /dev/full, where writes fail for lack of space; the message can
        // still be caught on stderr.
        const Outcome full = RunChecker(run.arguments, "/dev/full");
        EXPECT_EQ(full.status, 2) << run.arguments.front();
        EXPECT_EQ(full.err, run.error);
    }
}

} // namespace
