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

// The last line gets `end` as well, so with the default the result of ShippedLines() comes back
// with LF after every line. A fixture that needs an unfinished last line has to build its text
// itself.
std::string Joined(const std::vector<std::string>& lines, std::string_view end = "\n") {
    std::string text;
    for (const auto& line : lines)
        (text += line) += end;
    return text;
}

using Lines = std::vector<std::string>;

// The shipped file with its lines changed by `edit`, each line ended by `end`.
std::function<std::string()> Edited(std::function<void(Lines&)> edit, std::string end = "\n") {
    // The lambda keeps its own copies of `edit` and `end`, as it runs long after the arguments of
    // this call are gone. Each call starts from freshly read lines, so one fixture's edit cannot
    // leak into another.
    return [=] {
        auto lines = ShippedLines();
        edit(lines);
        return Joined(lines, end);
    };
}

// Numbers count from 1 as in the reports. One past the last line gives end(), which is good for
// inserting but not for reading or erasing. Inserting or erasing can invalidate iterators and
// renumbers the lines below, so call this anew for each edit.
Lines::iterator Line(Lines& lines, int number) {
    return lines.begin() + (number - 1);
}

// Line `number` (from 1) of the shipped file replaced by `bytes`.
std::function<std::string()> Replaced(int number, std::string bytes) {
    // The number of lines stays the same, so a fault planted here is reported at `number` itself
    // and the records below stay in step.
    return Edited([=](Lines& lines) { *Line(lines, number) = bytes; });
}

// `bytes` put in as line `number`, the lines from there on moving down.
std::function<std::string()> Inserted(int number, std::string bytes) {
    // `bytes` should hold no line end of its own, or the lines below move down by more than one.
    // With "" this plants an empty line.
    return Edited([=](Lines& lines) { lines.insert(Line(lines, number), bytes); });
}

// The contents are a function, made only when the fixture's turn comes. `report` leaves out the
// closing count line, which the tests add by counting the LFs in it; each finding therefore has to
// end with exactly one LF and contain no other.
struct Fixture {
    const char* name;
    std::function<std::string()> bytes;
    std::string report; // what fless-check prints for the file "fless.txt"
};

// Each test writes its file into the scratch directory and starts the real program there, so the
// expectations cover the printed text and the exit status together.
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
         "fless.txt:10: record 2 (Atert), mouth place: empty line where a place belongs; only an empty "
         "answer is "
         "judged right\n"},
        {"record of another river", Replaced(13, "Klierf"),
         "fless.txt:13: record 3 (Gander), river: \"Klierf\" is river 4, but record 3 is for \"Gander\": the "
         "records are probably shifted, and the quiz would judge questions on \"Gander\" by these facts\n"},
        {"misspelt record name", Replaced(13, "Gandr"),
         "fless.txt:13: record 3 (Gander), river: \"Gandr\" is not \"Gander\", the river of record 3 (the "
         "quiz still works, as it shows its own name)\n"},
        {"fewer than fifteen records",
         [] {
             auto lines = ShippedLines();
             // 84 is 14 * 6: the cut falls between records, so no record is left half read. Only
             // Wiltz, the fifteenth, is gone, and the finding is placed at the last line that
             // exists.
             lines.resize(84);
             return Joined(lines);
         },
         "fless.txt:84: the file holds 14 of the 15 records: questions on Wiltz are still asked, and only an "
         "empty answer is judged right\n"},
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
         "missing: their questions are still asked, and only an empty answer is judged right\n"},
        {"control byte shown escaped", Replaced(20, "Huldang\x01"),
         "fless.txt:20: record 4 (Klierf), source place: \"Huldang\\x01\" is not a known place; did you mean "
         "\"Huldang\"?\n"},
    };
    for (const auto& fixture : fixtures) {
        // Each round overwrites the same file, so the reports can all name fless.txt.
        WriteFile("fless.txt", fixture.bytes());
        const Outcome run = RunChecker({});
        EXPECT_EQ(run.status, 1) << fixture.name;
        // One LF stands for one finding: the byte 26 fixture has three and must end in "3
        // findings", while a single one takes "finding" without the s.
        const std::string count =
            std::to_string(std::count(fixture.report.begin(), fixture.report.end(), '\n'));
        EXPECT_EQ(run.out,
                  fixture.report + "fless.txt: " + count + (count == "1" ? " finding\n" : " findings\n"))
            << fixture.name;
        EXPECT_EQ(run.err, "") << fixture.name;
    }
}

// Each fixture's report, one finding a line, with the count that ends it.
void ExpectReports(const std::vector<Fixture>& fixtures) {
    // The whole of stdout is compared, not just its start, so a finding too many fails the
    // fixture. That matters for shifted records, where every line after the shift could otherwise
    // be reported as a fault of its own.
    for (const auto& fixture : fixtures) {
        WriteFile("fless.txt", fixture.bytes());
        const Outcome run = RunChecker({});
        EXPECT_EQ(run.status, 1) << fixture.name;
        const auto count = std::count(fixture.report.begin(), fixture.report.end(), '\n');
        EXPECT_EQ(run.out, fixture.report + "fless.txt: " + std::to_string(count) +
                               (count == 1 ? " finding\n" : " findings\n"))
            << fixture.name;
    }
}

TEST_F(FlessCheck, ALineTooManyOrTooFewIsOneFindingWhereTheRecordsGoOutOfStep) {
    // This ending belongs to shifts that carry on into later records. The fixtures that spell out
    // another ending are those where the shift stops sooner, is in the last record, or is not the
    // only one.
    const std::string shiftedOn = "; the records after it are shifted by one line\n";
    ExpectReports({
        {"an empty line inside record 3", Inserted(15, ""),
         "fless.txt:15: record 3 (Gander): an empty line inside record 3" + shiftedOn},
        {"a line repeated", Inserted(15, "Helleng"),
         "fless.txt:15: record 3 (Gander): record 3 has seven lines: \"Helleng\" seems one too many" +
             shiftedOn},
        {"a line between records", Inserted(13, "# Gander"),
         "fless.txt:13: record 3 (Gander): record 3 has seven lines: \"# Gander\" seems one too many" +
             shiftedOn},
        {"a line too few", Edited([](Lines& lines) { lines.erase(Line(lines, 15)); }),
         "fless.txt:15: record 3 (Gander): record 3 has five lines: the line for source country seems to be "
         "missing before this one" +
             shiftedOn},
        // The next record's river name would do as the missing river, but it is that record's own.
        {"the last line of a record missing", Edited([](Lines& lines) { lines.erase(Line(lines, 18)); }),
         "fless.txt:18: record 3 (Gander): record 3 has five lines: the line for flows into seems to be "
         "missing before this one" +
             shiftedOn},
        {"a byte-order mark alone on the first line", Inserted(1, "\xEF\xBB\xBF"),
         "fless.txt:1: record 1 (Äisch): record 1 has seven lines: \"\\xEF\\xBB\\xBF\" seems one too many" +
             shiftedOn},
        {"a shift and a fault of its own after it", Edited([](Lines& lines) {
             *Line(lines, 40) = "Mersch";
             lines.insert(Line(lines, 15), "");
         }),
         "fless.txt:15: record 3 (Gander): an empty line inside record 3" + shiftedOn +
             "fless.txt:41: record 7 (Musel), mouth place: \"Mersch\" is not a known place; did you mean "
             "\"Miersch\"?\n"},
        {"two empty lines in two records", Edited([](Lines& lines) {
             // The lower line goes in first so that 39 still means the shipped line. The insertion
             // at 15 then pushes this empty line down to 40, the number in the report.
             lines.insert(Line(lines, 39), "");
             lines.insert(Line(lines, 15), "");
         }),
         "fless.txt:15: record 3 (Gander): an empty line inside record 3; the lines after it are shifted by "
         "one "
         "line\nfless.txt:40: record 7 (Musel): an empty line inside record 7; the records after it are "
         "shifted\n"},
        {"an empty line inside the last record", Inserted(87, ""),
         "fless.txt:87: record 15 (Wiltz): an empty line inside record 15; the lines after it are shifted by "
         "one "
         "line\n"},
        // Mended, the last record ends a line earlier than the quiz reads it.
        {"a line too few, then a line after the records", Edited([](Lines& lines) {
             lines.erase(Line(lines, 15));
             lines.push_back("Meuse");
         }),
         "fless.txt:15: record 3 (Gander): record 3 has five lines: the line for source country seems to be "
         "missing before this one" +
             shiftedOn +
             "fless.txt:90: once the lines above are mended, this and any later lines come after the "
             "fifteenth "
             "record, where the quiz ignores them\n"},
        {"a line too many in a file that ends early", Edited([](Lines& lines) {
             // 59 lines are nine full records and five lines of the tenth. The empty line brings
             // the count to 60, which looks like ten full records, yet the checker must see
             // through the shift and still miss the tenth record's last line. Cutting has to come
             // first, as 59 counts shipped lines.
             lines.resize(59);
             lines.insert(Line(lines, 15), "");
         }),
         "fless.txt:15: record 3 (Gander): an empty line inside record 3" + shiftedOn +
             "fless.txt:60: record 10 (Schwaarz Ernz): the file ends inside this record; flows into is "
             "missing: "
             "its question is still asked, and only an empty answer is judged right\nfless.txt:60: the file "
             "holds 10 of the 15 records: questions on Sir, Uelzecht, Waark, Wäiss Ernz and Wiltz are still "
             "asked, and only an empty answer is judged right\n"},
        // An empty line between records takes up the slack of the one missing.
        {"a line too few with empty lines between records", Edited([](Lines& lines) {
             // Empty lines go in before records 15 down to 2. Working upwards from the end keeps
             // the numbers of the records still to come valid.
             for (int number = 85; number > 1; number -= 6)
                 lines.insert(Line(lines, number), "");
             lines.erase(Line(lines, 17));
         }),
         "fless.txt:17: record 3 (Gander): record 3 has five lines: the line for source country seems to be "
         "missing before this one; the lines after it, up to line 19, are shifted by one line\n"},
    });
}

TEST_F(FlessCheck, LfCrLineEndsAreNamedAtTheFirstEmptyLineTheyMake) {
    const std::string lfCr = "an empty line inside record 1, made by LF followed by CR, which counts as two "
                             "line ends here and in the line numbers of this report; the lines after it are "
                             "shifted by one line";
    ExpectReports({
        {"every line ended by LF CR", Edited([](Lines&) {}, "\n\r"),
         "fless.txt:2: record 1 (Äisch): " + lfCr + "; every later LF CR inside a record does the same\n"},
        {"every line ended by LF CR, and a fault late in the file",
         Edited([](Lines& lines) { *Line(lines, 71) = "l"; }, "\n\r"),
         "fless.txt:2: record 1 (Äisch): " + lfCr +
             "; every later LF CR inside a record does the same\nfless.txt:141: record 12 (Uelzecht), mouth "
             "country: \"l\" is a lower-case code; write \"L\" (Lëtzebuerg)\n"},
        {"one LF CR", Edited([](Lines& lines) { lines[1].insert(0, "\r"); }),
         "fless.txt:2: record 1 (Äisch): " +
             std::string(lfCr).replace(lfCr.find("the lines after it"), 18, "the records after it") + "\n"},
    });
}

// The counterpart of the fault tests: variations that do not change what the quiz reads must give
// status 0 and no findings, or users would be told to mend a file that works.
TEST_F(FlessCheck, WhatTheQuizReadsAlikeChecksClean) {
    const struct {
        const char* name;
        std::function<std::string()> bytes;
    } fixtures[] = {
        {"the shipped file", [] { return Joined(ShippedLines()); }},
        {"CR LF line ends, no final line end, empty lines between records",
         [] {
             // Starts with an empty line, so blanks are tried before the first record as well as
             // between records.
             std::string text = "\r\n";
             const auto lines = ShippedLines();
             for (std::size_t i = 0; i < lines.size(); ++i)
                 text += lines[i] + (i + 1 == lines.size() ? "" : i % 6 == 5 ? "\r\n\r\n" : "\r\n");
             // The test for the last line has to come first: index 89 also gives 89 % 6 == 5 and
             // would otherwise get an empty line after it. Indices 5, 11, 17 and so on close a
             // record and get a second CR LF.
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
    // No fless.txt is written here, so falling back to the default name would end with status 2
    // instead of 1.
    WriteFile("rivers.txt", Replaced(8, "Thiaumont ")());
    const Outcome run = RunChecker({"rivers.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("rivers.txt:8: record 2 (Atert), source place:")) << run.out;
    // The shipped file itself must check clean, here through its own path; -- keeps the path from
    // being read as an option, whatever it starts with.
    EXPECT_EQ(RunChecker({"--", TAVRINO_SHIPPED_FLESS_TXT}).status, 0);
}

TEST_F(FlessCheck, AnUnreadableFileGivesTheQuizsMessageAndCode) {
    // The scratch directory is still empty, so the default name cannot be opened. The message
    // belongs on stderr, with nothing on stdout that could pass for a report.
    const Outcome missing = RunChecker({});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "fless-check: fless.txt: File not found (error code 2)\n");
    EXPECT_EQ(missing.out, "");

    // A folder exists, so it must be told apart from a missing file: code 5 instead of 2 in the
    // message, though the exit status is 2 for both.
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
    // The search string spans a line break of the help text, so it also fixes where that paragraph
    // wraps.
    EXPECT_NE(help.out.find("LF followed by CR is two line\nends"), std::string::npos) << help.out;
    EXPECT_EQ(RunChecker({"--version"}).out, "fless-check (Tavrino) " TAVRINO_VERSION "\n");

    const Outcome unknown = RunChecker({"--verbose"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("fless-check: unknown option --verbose\n")) << unknown.err;

    // Two names are a usage error; the program must not check the first and quietly drop the
    // second.
    const Outcome two = RunChecker({"a.txt", "b.txt"});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.out, "");
}

TEST_F(FlessCheck, OutputThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full: see windows_report_test.cpp";
#endif
    // One row for each kind of output on stdout. All three commands would otherwise end with 0, so
    // a status of 2 can only come from the failed write.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--", TAVRINO_SHIPPED_FLESS_TXT}, "fless-check: cannot write the report\n"},
        {{"--help"}, "fless-check: cannot write the help\n"},
        {{"--version"}, "fless-check: cannot write the version\n"},
    };
    for (const auto& run : cases) {
        // The second argument sends stdout to a device that refuses every write as if the disk
        // were full, while stderr is still captured for the comparison below.
        const Outcome full = RunChecker(run.arguments, "/dev/full");
        EXPECT_EQ(full.status, 2) << run.arguments.front();
        EXPECT_EQ(full.err, run.error);
    }
}

TEST_F(FlessCheck, AVeryLongLineIsShownCutWithItsLength) {
    // "Thé" takes 4 bytes, as é is two in UTF-8, and 10 * 1024 * 1024 is 10485760, which gives the
    // 10485764 bytes in the report.
    WriteFile("fless.txt", Replaced(8, "Th\xC3\xA9" + std::string(10 * 1024 * 1024, 'a'))());
    const Outcome run = RunChecker({});
    EXPECT_EQ(run.status, 1);
    // The value is cut after 60 characters, not bytes: T, h, é and 57 times a. The cut is marked
    // by dots behind the closing quote, and the length given is that of the whole line in bytes.
    EXPECT_EQ(run.out, "fless.txt:8: record 2 (Atert), source place: \"Th\xC3\xA9" + std::string(57, 'a') +
                           "\"... (10485764 bytes) is not a known place\nfless.txt: 1 finding\n");
}

} // namespace
