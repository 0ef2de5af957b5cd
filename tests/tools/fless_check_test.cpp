// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the fless-check program on small files, each the shipped fless.txt with one planted fault.
#include "tests/support/scratchdirectory.h"
#include "tests/tools/checkerrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace flesscheck::testing;
using namespace tavrino::testing;

namespace {

std::vector<std::string> ShippedLines() {
    std::vector<std::string> lines;
    std::istringstream text(Contents(TAVRINO_SHIPPED_FLESS_TXT));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// Line `number` (from 1) of the shipped file replaced by `bytes`.
std::function<std::string()> Replaced(int number, std::string bytes) {
    return [=] {
        auto lines = ShippedLines();
        lines[static_cast<std::size_t>(number) - 1] = bytes;
        return Joined(lines);
    };
}

struct Fixture {
    const char* name;
    std::function<std::string()> bytes;
    std::string report; // what fless-check prints for the file "fless.txt"
};

class FlessCheck : public InScratchDirectory {};

TEST_F(FlessCheck, EachPlantedFaultIsReportedAtItsLineWithItsReason) {
    const Fixture fixtures[] = {
        {"trailing blank", Replaced(8, "Thiaumont "),
         "fless.txt:8: record 2 (Atert), source place: \"Thiaumont \" has a trailing blank; did you mean "
         "\"Thiaumont\"?\n"},
        {"leading blank in a code", Replaced(5, " L"),
         "fless.txt:5: record 1 (Äisch), mouth country: \" L\" has a leading blank; write \"L\" "
         "(Lëtzebuerg)\n"},
        {"different case", Replaced(4, "miersch"),
         "fless.txt:4: record 1 (Äisch), mouth place: \"miersch\" differs in case; did you mean "
         "\"Miersch\"?\n"},
        {"Latin-1", Replaced(2, "S\xE9lange"),
         "fless.txt:2: record 1 (Äisch), source place: \"S\\xE9lange\" has bytes that are not UTF-8 "
         "(probably Latin-1); did you mean \"Sélange\"?\n"},
        {"byte-order mark", [] { return "\xEF\xBB\xBF" + Joined(ShippedLines()); },
         "fless.txt:1: record 1 (Äisch), river: \"\\xEF\\xBB\\xBFÄisch\" starts with a byte-order mark; "
         "record 1 is for \"Äisch\" (the quiz still works, as it shows its own name)\n"},
        {"full country name", Replaced(39, "Frankräich"),
         "fless.txt:39: record 7 (Musel), source country: \"Frankräich\" is a full country name; write \"F\" "
         "(Frankräich)\n"},
        {"lower-case code", Replaced(3, "b"),
         "fless.txt:3: record 1 (Äisch), source country: \"b\" is a lower-case code; write \"B\" "
         "(Belscht)\n"},
        {"code with a blank and in lower case", Replaced(3, "b "),
         "fless.txt:3: record 1 (Äisch), source country: \"b \" has a trailing blank and is a lower-case "
         "code; write \"B\" (Belscht)\n"},
        {"not a country code", Replaced(5, "X"),
         "fless.txt:5: record 1 (Äisch), mouth country: \"X\" is not a country code; write L, B, F or D\n"},
        {"misspelt place", Replaced(4, "Mersch"),
         "fless.txt:4: record 1 (Äisch), mouth place: \"Mersch\" is not a known place; did you mean "
         "\"Miersch\"?\n"},
        {"unknown river", Replaced(6, "Alzette"),
         "fless.txt:6: record 1 (Äisch), flows into: \"Alzette\" is not a known river\n"},
        {"river where a place belongs", Replaced(2, "Sauer"),
         "fless.txt:2: record 1 (Äisch), source place: \"Sauer\" is a river, not a place\n"},
        {"empty field", Replaced(10, ""),
         "fless.txt:10: record 2 (Atert), mouth place: empty line where a place belongs\n"},
        {"record of another river", Replaced(13, "Klierf"),
         "fless.txt:13: record 3 (Gander), river: \"Klierf\" is river 4, but record 3 is for \"Gander\": the "
         "records are probably shifted, and the quiz would judge questions on \"Gander\" by these facts\n"},
        {"misspelt record name", Replaced(13, "Gandr"),
         "fless.txt:13: record 3 (Gander), river: \"Gandr\" is not \"Gander\", the river of record 3 (the "
         "quiz still works, as it shows its own name)\n"},
        {"fewer than fifteen records",
         [] {
             auto lines = ShippedLines();
             lines.resize(84);
             return Joined(lines);
         },
         "fless.txt:84: the file holds 14 of the 15 records; no answer about Wiltz can be right\n"},
        {"lines after the fifteenth record", [] { return Joined(ShippedLines()) + "\nMeuse\n"; },
         "fless.txt:92: this and any later lines come after the fifteenth record; the quiz ignores them\n"},
        {"byte 26 inside a record",
         [] {
             auto lines = ShippedLines();
             lines[85] = "Bas\x1atogne";
             return Joined(lines);
         },
         "fless.txt:86: record 15 (Wiltz), source place: \"Bas\" is not a known place\nfless.txt:86: byte 26 "
         "(Ctrl-Z) ends the file here; the quiz reads nothing after it\nfless.txt:86: record 15 (Wiltz): the "
         "file ends inside this record; source country, mouth place, mouth country and flows into are "
         "missing\n"},
        {"control byte shown escaped", Replaced(20, "Huldang\x01"),
         "fless.txt:20: record 4 (Klierf), source place: \"Huldang\\x01\" is not a known place; did you mean "
         "\"Huldang\"?\n"},
    };
    for (const auto& fixture : fixtures) {
        WriteFile("fless.txt", fixture.bytes());
        const Outcome run = RunChecker({});
        EXPECT_EQ(run.status, 1) << fixture.name;
        const std::string count =
            std::to_string(std::count(fixture.report.begin(), fixture.report.end(), '\n'));
        EXPECT_EQ(run.out,
                  fixture.report + "fless.txt: " + count + (count == "1" ? " finding\n" : " findings\n"))
            << fixture.name;
        EXPECT_EQ(run.err, "") << fixture.name;
    }
}

TEST_F(FlessCheck, WhatTheQuizReadsAlikeChecksClean) {
    const struct {
        const char* name;
        std::function<std::string()> bytes;
    } fixtures[] = {
        {"the shipped file", [] { return Joined(ShippedLines()); }},
        {"CR LF line ends, no final line end, empty lines between records",
         [] {
             std::string text = "\r\n";
             const auto lines = ShippedLines();
             for (std::size_t i = 0; i < lines.size(); ++i)
                 text += lines[i] + (i + 1 == lines.size() ? "" : i % 6 == 5 ? "\r\n\r\n" : "\r\n");
             return text;
         }},
        {"a final byte 26 that cuts nothing", [] { return Joined(ShippedLines()) + "\x1a"; }},
        {"empty lines after the last record", [] { return Joined(ShippedLines()) + "\n\r\n\r"; }},
    };
    for (const auto& fixture : fixtures) {
        WriteFile("fless.txt", fixture.bytes());
        const Outcome run = RunChecker({});
        EXPECT_EQ(run.status, 0) << fixture.name;
        EXPECT_EQ(run.out, "fless.txt: no findings\n") << fixture.name;
    }
}

TEST_F(FlessCheck, ChecksTheFileNamedOnTheCommandLine) {
    WriteFile("rivers.txt", Replaced(8, "Thiaumont ")());
    const Outcome run = RunChecker({"rivers.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("rivers.txt:8: record 2 (Atert), source place:")) << run.out;
    EXPECT_EQ(RunChecker({"--", TAVRINO_SHIPPED_FLESS_TXT}).status, 0);
}

TEST_F(FlessCheck, AnUnreadableFileGivesTheQuizsMessageAndCode) {
    const Outcome missing = RunChecker({});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "fless-check: fless.txt: File not found (error code 2)\n");
    EXPECT_EQ(missing.out, "");

    std::filesystem::create_directory("folder");
    const Outcome folder = RunChecker({"folder"});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "fless-check: folder: Access denied (error code 5)\n");
}

TEST_F(FlessCheck, HelpAndWrongUsage) {
    const Outcome help = RunChecker({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: fless-check [FILE]\n")) << help.out;
    EXPECT_NE(help.out.find("L Lëtzebuerg, B Belscht, F Frankräich"), std::string::npos);

    const Outcome unknown = RunChecker({"--verbose"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("fless-check: unknown option --verbose\n")) << unknown.err;

    const Outcome two = RunChecker({"a.txt", "b.txt"});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.out, "");
}

TEST_F(FlessCheck, AReportThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full: see windows_report_test.cpp";
#endif
    const Outcome full = RunChecker({"--", TAVRINO_SHIPPED_FLESS_TXT}, "/dev/full");
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err, "fless-check: cannot write the report\n");
}

} // namespace
