// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's function over sources in memory: the shipped file with faults planted in it, reads cut into
// chunks of any size, and reads that fail part way.
#include "data/io-errors.h"
#include "data/river-parser.h"
#include "tests/support/memory-source.h"
#include "tests/support/river-files.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace tavrino::testing;

namespace {

// The findings as line numbers and texts, one a line.
std::string Numbered(const std::vector<flesscheck::Finding>& findings) {
    // Gives "" for no findings, so a test can compare the result with an empty string. The file
    // name and the closing count that ReportOn's text carries are left out here, which lets a test
    // look at the findings alone.
    std::string text;
    for (const auto& finding : findings)
        text += std::to_string(finding.Line) + ": " + finding.Text + "\n";
    return text;
}

using Lines = std::vector<std::string>;

// The shipped file with its lines changed by `edit`, each line ended by `end`.
std::function<std::string()> Edited(std::function<void(Lines&)> edit, std::string end = "\n") {
    // The closure holds its own copies of `edit` and `end`, because it is called long after this
    // function has returned. Nothing is read or joined until that call.
    return [=] {
        // The lines are fetched anew at each call, so an edit starts from the shipped text and no
        // fixture sees what another one changed.
        auto lines = ShippedLines();
        edit(lines);
        return Join(lines, end);
    };
}

// Numbers count from 1, as in the reports. One past the last line gives end(), which will do as an
// insertion point or the end of a range but must not be dereferenced. Inserting or erasing a line
// makes earlier iterators invalid and renumbers the lines below it, so look a line up again after
// such a change.
Lines::iterator Line(Lines& lines, int number) {
    return lines.begin() + (number - 1);
}

// Line `number` (from 1) of the shipped file replaced by `bytes`.
std::function<std::string()> Replaced(int number, std::string bytes) {
    // The line is overwritten in place, so the number of lines stays the same and the later
    // records keep their numbers. `number` and `bytes` are captured by value because the edit runs
    // after this function returns.
    return Edited([=](Lines& lines) { *Line(lines, number) = bytes; });
}

// `bytes` put in as line `number`, the lines from there on moving down.
std::function<std::string()> Inserted(int number, std::string bytes) {
    return Edited([=](Lines& lines) { lines.insert(Line(lines, number), bytes); });
}

// One planted case: how to make the file's bytes, and the findings they must give. ExpectReports
// works out the count line itself, so `report` must leave it out.
struct Fixture {
    const char* name;
    // A function rather than a string, so the bytes are built when ExpectReports reaches the
    // fixture and not while the table is being set up.
    std::function<std::string()> bytes;
    std::string report; // what fless-check prints for the file "fless.txt", without the count
};

// Runs the whole path in memory: CheckRivers reads the source and returns its findings, and Report
// turns them into the printed text. "fless.txt" is just the name put before each line; no file of
// that name is opened here.
std::string ReportOn(const std::string& bytes) {
    tavrino::MemorySource source(bytes);
    return flesscheck::Report("fless.txt", flesscheck::CheckRivers(source));
}

// Each fixture's report, one finding a line, with the count that ends it.
void ExpectReports(const std::vector<Fixture>& fixtures) {
    for (const auto& fixture : fixtures) {
        // The expected count is taken from the line ends in `report`, so each finding there must
        // end in exactly one "\n". The Latin-1 fixture holds two such lines and so must end in "2
        // findings".
        const auto count = std::count(fixture.report.begin(), fixture.report.end(), '\n');
        // The whole text is compared, so a finding too many, one missing or two in another order
        // all fail. A fixture with no findings does not fit here: this would expect "0 findings",
        // while Report writes "no findings". A mismatch does not stop the loop, and the fixture's
        // name is printed with it.
        EXPECT_EQ(ReportOn(fixture.bytes()), fixture.report + "fless.txt: " + std::to_string(count) +
                                                 (count == 1 ? " finding\n" : " findings\n"))
            << fixture.name;
    }
}

// text, UTF-8 of Latin-1 letters only, in UTF-16 with its byte-order mark.
std::string Utf16(const std::string& text, bool bigEndian) {
    // The byte-order mark is U+FEFF in the chosen byte order. It is two bytes long, so a caller
    // who wants the text without it takes substr(2) of the result.
    std::string wide = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast comes first because plain char may be signed; a byte such as 0xC3 would then be
        // negative and fail the comparison below.
        auto unit = static_cast<unsigned char>(text[i]);
        // A lead byte of 0xC0 or more starts a two-byte letter. Its two low bits go above the six
        // low bits of the next byte: Ä is C3 84, which gives (3 << 6) | 4 = 0xC4. The ++i uses up
        // the second byte, so the loop does not meet it again. Letters above U+00FF would come out
        // wrong, which is why the text must hold Latin-1 letters alone.
        if (unit >= 0xC0)
            unit = static_cast<unsigned char>(((unit & 0x03) << 6) |
                                              (static_cast<unsigned char>(text[++i]) & 0x3F));
        // Each unit is below 0x100, so its high byte is zero: first in big-endian order, second in
        // little-endian. The braces build a string of two chars; a literal with the zero byte in
        // it would be taken as ending there.
        wide += bigEndian ? std::string{'\0', static_cast<char>(unit)}
                          : std::string{static_cast<char>(unit), '\0'};
    }
    return wide;
}

// The names stand in the order of the records, from record 1 to record 15, joined as the report
// joins them. Both fixtures without a single record expect this list word for word.
const std::string AllRivers =
    "Äisch, Atert, Gander, Klierf, Kuer, Mamer, Musel, Our, Sauer, Schwaarz Ernz, Sir, "
    "Uelzecht, Waark, Wäiss Ernz and Wiltz";

TEST(CheckRivers, EachPlantedFaultIsReportedAtItsLineWithItsReason) {
    ExpectReports({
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
         "(probably Latin-1); did you mean \"Sélange\"?\nfless.txt:2: the file is not saved as UTF-8 but, by "
         "its "
         "bytes, as Latin-1 (ISO-8859-1) or Windows-1252 (what Windows calls \"ANSI\"): save it as UTF-8, "
         "and the "
         "quiz reads its accents\n"},
        {"Windows-1252, told by a byte that Latin-1 has no letter for", Replaced(2, "S\xE9lange\x96"),
         "fless.txt:2: record 1 (Äisch), source place: \"S\\xE9lange\\x96\" has bytes that are not UTF-8 "
         "(probably Latin-1) and is not a known place; did you mean \"Sélange\"?\nfless.txt:2: the file is "
         "not saved as UTF-8 but, by "
         "its "
         "bytes, as Windows-1252 (what Windows calls \"ANSI\"): save it as UTF-8, and the quiz reads its "
         "accents\n"},
        {"UTF-16 with its byte-order mark, as Notepad saves \"Unicode\"",
         [] { return Utf16(Join(ShippedLines(), "\r\n"), false); },
         "fless.txt:1: the file is saved as UTF-16 (what Notepad calls \"Unicode\"), which the quiz cannot "
         "read: "
         "save it as UTF-8 and check it again\n"},
        {"UTF-16 big-endian without a byte-order mark",
         [] { return Utf16(Join(ShippedLines()), true).substr(2); },
         "fless.txt:1: the file is saved as UTF-16 (what Notepad calls \"Unicode\"), which the quiz cannot "
         "read: "
         "save it as UTF-8 and check it again\n"},
        {"byte-order mark", [] { return "\xEF\xBB\xBF" + Join(ShippedLines()); },
         "fless.txt:1: record 1 (Äisch), river: \"\\xEF\\xBB\\xBFÄisch\" starts with a byte-order mark, the "
         "invisible mark U+FEFF that some editors write at the start of a file (save the file as \"UTF-8\", "
         "not "
         "\"UTF-8 with BOM\"); record 1 is for \"Äisch\" (the quiz still works, as it shows its own name)\n"},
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
        {"place two letters off", Replaced(62, "Syrin"),
         "fless.txt:62: record 11 (Sir), source place: \"Syrin\" is not a known place; did you mean "
         "\"Siren\"?\n"},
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
        {"two records swapped",
         Edited([](Lines& lines) { std::swap_ranges(Line(lines, 1), Line(lines, 7), Line(lines, 7)); }),
         "fless.txt:1: record 1 (Äisch), river: \"Atert\" is river 2, but record 1 is for \"Äisch\": records "
         "1 "
         "and 2 are swapped, and the quiz would judge questions on \"Äisch\" by these facts\nfless.txt:7: "
         "record "
         "2 (Atert), river: \"Äisch\" is river 1, but record 2 is for \"Atert\": records 1 and 2 are "
         "swapped, "
         "and the quiz would judge questions on \"Atert\" by these facts\n"},
        {"three records in the wrong order",
         Edited([](Lines& lines) { std::rotate(Line(lines, 1), Line(lines, 7), Line(lines, 19)); }),
         "fless.txt:1: record 1 (Äisch), river: \"Atert\" is river 2, but record 1 is for \"Äisch\": the "
         "records are in the wrong order, and the quiz would judge questions on \"Äisch\" by these facts\n"
         "fless.txt:7: record 2 (Atert), river: \"Gander\" is river 3, but record 2 is for \"Atert\": the "
         "records are in the wrong order, and the quiz would judge questions on \"Atert\" by these facts\n"
         "fless.txt:13: record 3 (Gander), river: \"Äisch\" is river 1, but record 3 is for \"Gander\": the "
         "records are in the wrong order, and the quiz would judge questions on \"Gander\" by these facts\n"},
        {"misspelt record name", Replaced(13, "Gandr"),
         "fless.txt:13: record 3 (Gander), river: \"Gandr\" is not \"Gander\", the river of record 3 (the "
         "quiz still works, as it shows its own name)\n"},
        {"fewer than fifteen records",
         [] {
             auto lines = ShippedLines();
             lines.resize(84);
             return Join(lines);
         },
         "fless.txt:84: the file holds 14 of the 15 records: questions on Wiltz are still asked, and only an "
         "empty answer is judged right\n"},
        {"an empty file", [] { return std::string(); },
         "fless.txt:1: the file holds none of the 15 records: questions on " + AllRivers +
             " are still asked, and only an empty answer is judged right\n"},
        {"empty lines only", [] { return std::string("\n\r\n\r"); },
         "fless.txt:3: the file holds none of the 15 records: questions on " + AllRivers +
             " are still asked, and only an empty answer is judged right\n"},
        {"lines after the fifteenth record", [] { return Join(ShippedLines()) + "\nMeuse\n"; },
         "fless.txt:92: this and any later lines come after the fifteenth record; the quiz ignores them\n"},
        {"byte 26 inside a record",
         [] {
             auto lines = ShippedLines();
             lines[85] = "Bas\x1atogne";
             return Join(lines);
         },
         "fless.txt:86: record 15 (Wiltz), source place: \"Bas\" is not a known place\nfless.txt:86: byte 26 "
         "(Ctrl-Z) ends the file here; the quiz reads nothing after it\nfless.txt:86: record 15 (Wiltz): the "
         "file ends inside this record; source country, mouth place, mouth country and flows into are "
         "missing: their questions are still asked, and only an empty answer is judged right\n"},
        {"an ideographic space at the end", Replaced(14, "Helleng\u3000"),
         "fless.txt:14: record 3 (Gander), source place: \"Helleng\\xE3\\x80\\x80\" has a trailing blank; "
         "did you mean "
         "\"Helleng\"?\n"},
        {"a narrow no-break space at the end", Replaced(14, "Helleng\u202F"),
         "fless.txt:14: record 3 (Gander), source place: \"Helleng\\xE2\\x80\\xAF\" has a trailing blank; "
         "did you mean "
         "\"Helleng\"?\n"},
        {"a figure space in front", Replaced(14, "\u2007Helleng"),
         "fless.txt:14: record 3 (Gander), source place: \"\\xE2\\x80\\x87Helleng\" has a leading blank; did "
         "you mean "
         "\"Helleng\"?\n"},
        {"a Cyrillic letter that looks like a Latin one", Replaced(14, "H\u0435lleng"),
         "fless.txt:14: record 3 (Gander), source place: \"H\u0435lleng\" has the Cyrillic letter U+0435, "
         "which looks "
         "like the Latin \"e\"; did you mean \"Helleng\"?\n"},
        {"a Greek letter that looks like a Latin one", Replaced(12, "\u039Fur"),
         "fless.txt:12: record 2 (Atert), flows into: \"\u039Fur\" has the Greek letter U+039F, which looks "
         "like the "
         "Latin \"O\"; did you mean \"Our\"?\n"},
        {"an overlong sequence is invalid UTF-8, not Latin-1", Replaced(14, "H\xC1\xA5lleng"),
         "fless.txt:14: record 3 (Gander), source place: \"H\\xC1\\xA5lleng\" has bytes that are not valid "
         "UTF-8 (an "
         "overlong or surrogate sequence) and is not a known place\n"},
        {"a surrogate is invalid UTF-8, not Latin-1", Replaced(14, "Helleng\xED\xB0\x80"),
         "fless.txt:14: record 3 (Gander), source place: \"Helleng\\xED\\xB0\\x80\" has bytes that are not "
         "valid UTF-8 "
         "(an overlong or surrogate sequence) and is not a known place\n"},
        {"control byte shown escaped", Replaced(20, "Huldang\x01"),
         "fless.txt:20: record 4 (Klierf), source place: \"Huldang\\x01\" is not a known place; did you mean "
         "\"Huldang\"?\n"},
    });
}

TEST(CheckRivers, ALineTooManyOrTooFewIsOneFindingWhereTheRecordsGoOutOfStep) {
    // The ending shared by the findings in which one line puts all the later records out of step.
    // Fixtures whose shift stops early or is followed by another one spell out their own ending.
    const std::string shiftedOn = "; the records after it are shifted by one line\n";
    ExpectReports({
        {"an empty line inside record 3", Inserted(15, ""),
         "fless.txt:15: record 3 (Gander): an empty line inside record 3" + shiftedOn},
        {"two empty lines inside record 3",
         Edited([](Lines& lines) { lines.insert(Line(lines, 15), 2, ""); }),
         "fless.txt:15: record 3 (Gander): 2 empty lines inside record 3, lines 15 to 16: delete them; the "
         "records "
         "after them are shifted by 2 lines\n"},
        {"three empty lines inside record 3",
         Edited([](Lines& lines) { lines.insert(Line(lines, 15), 3, ""); }),
         "fless.txt:15: record 3 (Gander): 3 empty lines inside record 3, lines 15 to 17: delete them; the "
         "records "
         "after them are shifted by 3 lines\n"},
        // The quiz passes over the two empty lines that the record's end leaves where the next one starts.
        {"six empty lines inside record 3",
         Edited([](Lines& lines) { lines.insert(Line(lines, 15), 6, ""); }),
         "fless.txt:15: record 3 (Gander): 6 empty lines inside record 3, lines 15 to 20: delete them; the "
         "records "
         "after them are shifted by 4 lines\n"},
        {"seven empty lines inside the last record but one",
         Edited([](Lines& lines) { lines.insert(Line(lines, 82), 7, ""); }),
         "fless.txt:82: record 14 (Wäiss Ernz): 7 empty lines inside record 14, lines 82 to 88: delete them; "
         "the "
         "records after them are shifted by 3 lines\n"},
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
        // The quiz reads record 10 whole, one line off; only the mended reading ends inside it.
        {"a line too many in a file that ends early", Edited([](Lines& lines) {
             // 59 lines are nine whole records and five lines of the tenth, which lacks its flows
             // into. The line put in next brings the file to 60 lines, ten full records by count
             // alone.
             lines.resize(59);
             lines.insert(Line(lines, 15), "");
         }),
         "fless.txt:15: record 3 (Gander): an empty line inside record 3" + shiftedOn +
             "fless.txt:60: record 10 (Schwaarz Ernz): once the lines above are mended, the file ends inside "
             "this record; flows into is missing: "
             "its question is still asked, and only an empty answer is judged right\nfless.txt:60: the file "
             "holds 10 of the 15 records: questions on Sir, Uelzecht, Waark, Wäiss Ernz and Wiltz are still "
             "asked, and only an empty answer is judged right\n"},
        // An empty line between records takes up the slack of the one missing.
        {"a line too few with empty lines between records", Edited([](Lines& lines) {
             // The numbers run 85, 79 and so on down to 7, the first lines of records 15 to 2, so
             // 14 empty lines go in. Going upwards in the file keeps the numbers still to come
             // valid.
             for (int number = 85; number > 1; number -= 6)
                 lines.insert(Line(lines, number), "");
             lines.erase(Line(lines, 17));
         }),
         "fless.txt:17: record 3 (Gander): record 3 has five lines: the line for source country seems to be "
         "missing before this one; the lines after it, up to line 19, are shifted by one line\n"},
    });
}

// Records that hold nothing but their river's name are read in their places: a guess that the empty lines are
// too many would shift every record after them.
// Near the file's end the lines after a fault are few, so a line taken out or put in there must pay for the
// field or the line it leaves over, as it would anywhere else.
TEST(CheckRivers, ALineMissingOrRepeatedInTheLastRecordsIsOneFinding) {
    for (int number = 73; number <= 90; ++number)
        for (const bool repeated : {false, true}) {
            auto lines = ShippedLines();
            // The doubled line goes in beside its equal, so it does not matter which of the two is
            // called the extra one. The inserted value refers into the same vector, which
            // std::vector's insert has to allow for.
            if (repeated)
                lines.insert(Line(lines, number), *Line(lines, number));
            else
                lines.erase(Line(lines, number));
            const std::string bytes = Join(lines);
            tavrino::MemorySource source(bytes);
            const auto findings = flesscheck::CheckRivers(source);
            // The number of findings is all that is asked for, not their wording or line. When it
            // is wrong, the findings are printed to show what the checker took the fault for.
            EXPECT_EQ(findings.size(), 1u)
                << (repeated ? "line repeated: " : "line missing: ") << number << "\n"
                << Numbered(findings);
        }
}

TEST(CheckRivers, ValuesOfTheWrongKindAreNotTakenForAMissingOrExtraLine) {
    ExpectReports({
        // Two values swapped at the very end: taking one out would leave the record's last field empty.
        {"the last two values swapped",
         Edited([](Lines& lines) { std::swap(*Line(lines, 89), *Line(lines, 90)); }),
         "fless.txt:89: record 15 (Wiltz), mouth country: \"Sauer\" is a river, not a country code; write L, "
         "B, F "
         "or D\nfless.txt:90: record 15 (Wiltz), flows into: \"L\" is a country code, not a river\n"},
        {"three values of the wrong kind at the end", Edited([](Lines& lines) {
             *Line(lines, 88) = "Sauer";
             *Line(lines, 89) = "xyz";
         }),
         "fless.txt:88: record 15 (Wiltz), mouth place: \"Sauer\" is a river, not a place\nfless.txt:89: "
         "record 15 "
         "(Wiltz), mouth country: \"xyz\" is not a country code; write L, B, F or D\n"},
        // A river's line emptied and the two lines above it of the wrong kinds: one line is missing, and two
        // values are wrong, not a whole record's worth of lines.
        {"two wrong values before a record's missing name", Edited([](Lines& lines) {
             *Line(lines, 41) = "Our";
             *Line(lines, 42) = "Miersch";
             *Line(lines, 43) = "";
         }),
         "fless.txt:41: record 7 (Musel), mouth country: \"Our\" is a river, not a country code; write L, B, "
         "F or "
         "D\nfless.txt:42: record 7 (Musel), flows into: \"Miersch\" is a place, not a river\nfless.txt:44: "
         "record "
         "8 (Our): record 8 has five lines: the line for river seems to be missing before this one; the "
         "records "
         "after it are shifted by one line\n"},
    });
}

// The lines after a misspelt river name are weighed two records far: within one record, its empty values
// would seem to fit better one line on.
TEST(CheckRivers, AMisspeltRecordNameBeforeEmptyValuesIsNotALineTooMany) {
    // The name is written as two literals because a hexadecimal escape takes in every hexadecimal
    // digit after it, and "c" is one. C3 84 is a proper Ä, while A3 on its own is not valid UTF-8,
    // which brings the note on the file's code page besides the finding on the name.
    auto lines = ShippedLines();
    *Line(lines, 1) = "\xC3\x84i\xA3"
                      "ch";
    for (const int number : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        Line(lines, number)->clear();
    const std::string bytes = Join(lines);
    tavrino::MemorySource source(bytes);
    const auto findings = flesscheck::CheckRivers(source);
    // The river's line, the note of its code page and the ten empty values.
    ASSERT_EQ(findings.size(), 12u) << Numbered(findings);
    EXPECT_EQ(findings[0].Text,
              "record 1 (Äisch), river: \"Äi\\xA3ch\" is not \"Äisch\", the river of record 1 (the "
              "quiz still works, as it shows its own name)");
    // Each message about a line too many or too few uses the word "shifted" in the tests above, so
    // its absence shows that no such guess was made.
    for (const auto& finding : findings)
        EXPECT_EQ(finding.Text.find("shifted"), std::string::npos) << Numbered(findings);
}

// The same emptied values as in the test before, but with both river names intact. Every empty
// line must be reported as a missing value in its own record, and none as a line too many.
TEST(CheckRivers, NoGuessMovesARecordThatTheQuizReadsInItsPlace) {
    // The last pair of parentheses calls the function that Edited returns, so `bytes` holds the
    // finished text.
    const std::string bytes = Edited([](Lines& lines) {
        for (const int number : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
            Line(lines, number)->clear();
    })();
    tavrino::MemorySource source(bytes);
    const auto findings = flesscheck::CheckRivers(source);
    std::vector<long long> numbers;
    for (const auto& finding : findings) {
        numbers.push_back(finding.Line);
        EXPECT_NE(finding.Text.find("empty line where a"), std::string::npos) << finding.Text;
        EXPECT_TRUE(finding.Text.starts_with(finding.Line < 7 ? "record 1 (Äisch), " : "record 2 (Atert), "))
            << finding.Text;
    }
    // The whole list is compared at the end, which also catches a finding missing, doubled, out of
    // order or on some other line.
    EXPECT_EQ(numbers, (std::vector<long long>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
}

TEST(CheckRivers, LfCrLineEndsAreNamedAtTheFirstEmptyLineTheyMake) {
    const std::string lfCr = "an empty line inside record 1, made by LF followed by CR, which counts as two "
                             "line ends here and in the line numbers of this report; the lines after it are "
                             "shifted by one line";
    ExpectReports({
        {"every line ended by LF CR", Edited([](Lines&) {}, "\n\r"),
         "fless.txt:2: record 1 (Äisch): " + lfCr + "; every later LF CR inside a record does the same\n"},
        // The CR of LF CR LF belongs to the LF after it: the same two line ends.
        {"every line ended by LF CR LF", Edited([](Lines&) {}, "\n\r\n"),
         "fless.txt:2: record 1 (Äisch): " + lfCr + "; every later LF CR inside a record does the same\n"},
        {"every line ended by LF CR, and a fault late in the file",
         Edited([](Lines& lines) { *Line(lines, 71) = "l"; }, "\n\r"),
         "fless.txt:2: record 1 (Äisch): " + lfCr +
             "; every later LF CR inside a record does the same\nfless.txt:141: record 12 (Uelzecht), mouth "
             "country: \"l\" is a lower-case code; write \"L\" (Lëtzebuerg)\n"},
        {"two LF CR", Edited([](Lines& lines) {
             lines[1].insert(0, "\r");
             lines[20].insert(0, "\r");
         }),
         "fless.txt:2: record 1 (Äisch): " + lfCr + "; every later LF CR inside a record does the same\n"},
        {"one LF CR", Edited([](Lines& lines) { lines[1].insert(0, "\r"); }),
         "fless.txt:2: record 1 (Äisch): " +
             std::string(lfCr).replace(lfCr.find("the lines after it"), 18, "the records after it") + "\n"},
    });
}

// The counterpart of the planted faults: differences in line ends and empty lines that do not
// change what the quiz reads must give no finding at all.
TEST(CheckRivers, WhatTheQuizReadsAlikeChecksClean) {
    const struct {
        const char* name;
        std::function<std::string()> bytes;
    } fixtures[] = {
        {"the shipped file", [] { return Join(ShippedLines()); }},
        {"CR LF line ends, no final line end, empty lines between records",
         [] {
             // The text begins with an empty line, so one before the first record is covered as
             // well as those between records.
             std::string text = "\r\n";
             const auto lines = ShippedLines();
             // i % 6 == 5 is the last line of a record, which gets a second CR LF and so an empty
             // line after it. The last line of the file is tested for first and gets no line end.
             for (std::size_t i = 0; i < lines.size(); ++i)
                 text += lines[i] + (i + 1 == lines.size() ? "" : i % 6 == 5 ? "\r\n\r\n" : "\r\n");
             return text;
         }},
        {"a final byte 26 that cuts nothing", [] { return Join(ShippedLines()) + "\x1a"; }},
        {"empty lines after the last record", [] { return Join(ShippedLines()) + "\n\r\n\r"; }},
    };
    // ExpectReports cannot be used here, since a clean file ends in "no findings" and not in a
    // count of 0.
    for (const auto& fixture : fixtures)
        EXPECT_EQ(ReportOn(fixture.bytes()), "fless.txt: no findings\n") << fixture.name;
}

TEST(CheckRivers, AVeryLongLineIsShownCutWithItsLength) {
    // The line is 10 * 1024 * 1024 = 10485760 letters after "Thé", which is four bytes because é
    // takes two: 10485764 in all. What is shown is three characters and 57 more, so the cut falls
    // after 60 characters and not after 60 bytes. The length in the message is that of the whole
    // line in bytes.
    EXPECT_EQ(ReportOn(Replaced(8, "Th\xC3\xA9" + std::string(10 * 1024 * 1024, 'a'))()),
              "fless.txt:8: record 2 (Atert), source place: \"Th\xC3\xA9" + std::string(57, 'a') +
                  "\"... (10485764 bytes) is not a known place\nfless.txt: 1 finding\n");
}

// The shipped file with its LF line ends written as `end`.
std::string WithLineEnds(std::string_view end) {
    // Every LF is replaced, the one after the last line too, so the result ends in `end`. Tests
    // that need an exact offset take the size of this text, as two-byte ends make it longer than
    // the shipped one.
    std::string text;
    for (const char c : Shipped())
        if (c == '\n')
            text += end;
        else
            text += c;
    return text;
}

// Hands out its text in reads of at most `chunk` bytes, one of which ends at `cut`; once `good` bytes are
// out, every read fails.
class ScriptedSource final : public tavrino::ByteSource {
public:
    // `good` counts bytes from the start of the text. Equal to the text's size, it makes the read
    // at the end fail instead of reporting the end; larger than that, it is not reached and the
    // source ends normally. A `cut` of 0 means no cut, as no position lies before it.
    ScriptedSource(std::string text, std::size_t good, std::size_t chunk, std::size_t cut = 0)
        : text_(std::move(text)), good_(good), chunk_(chunk), cut_(cut) {}

    std::size_t Read(std::span<char> buffer) override {
        // Equality is enough, because the size worked out below does not take the position past
        // `good_`. The failure comes on a read of its own, after all the good bytes have been
        // handed over.
        if (position_ == good_)
            throw tavrino::InOutError(154);
        // With 100 bytes of text, `good` 90 and `chunk` 64, the reads give 64 and then 26 bytes,
        // and the third one throws. When the text runs out before `good`, the size comes to 0,
        // which stands for the end of the file.
        std::size_t size = std::min({buffer.size(), chunk_, std::min(good_, text_.size()) - position_});
        // The comparison must be strict. At the cut itself the difference is 0, and a read of 0
        // bytes would look like the end of the file; past it the unsigned subtraction would wrap
        // round. For a cut at 10 the first large read gives 10 bytes and the next one goes on from
        // there.
        if (position_ < cut_)
            size = std::min(size, cut_ - position_);
        std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(position_), size, buffer.begin());
        position_ += size;
        return size;
    }

private:
    std::string text_;
    std::size_t good_;
    std::size_t chunk_;
    std::size_t cut_;
    // The bytes handed out so far. It is not set back, so a source that has been read cannot serve
    // for a second check; make a new one or pass a copy.
    std::size_t position_ = 0;
};

// As `good` it lies beyond any text, so no read fails; as `chunk` it leaves the size of a read to
// the caller's buffer and what is left of the text.
constexpr std::size_t Whole = std::numeric_limits<std::size_t>::max();

// Whether the quiz itself, which reads only what its table needs, gets through the source.
bool QuizReads(ScriptedSource source) {
    // `source` is the function's own copy, so the caller's source still stands at its first byte
    // and can be given to CheckRivers afterwards. The filled table is thrown away, as the question
    // is just whether parsing ends without a read error.
    tavrino::TLuxRivers table;
    try {
        tavrino::ParseRivers(source, table);
        return true;
    } catch (const tavrino::EInOutError&) {
        // A failed read is the one answer for "no". An exception of another type passes through
        // and fails the test that called.
        return false;
    }
}

TEST(CheckRivers, AReadThatFailsAfterTheQuizsLastByteIsAFindingAboutWhatFollows) {
    const std::string late = "reading on from here fails (Data error on the disk, error code 154), so the "
                             "rest of the file is not checked; the quiz stops reading before this and is not "
                             "affected\n";
    const std::string shipped = Shipped();
    const struct {
        const char* name;
        std::string text;
        std::size_t good;
        std::string report;
    } cases[] = {
        {"after the fifteenth record", shipped + "\nMeuse\n", shipped.size(), "91: " + late},
        {"after a byte 26 between records", shipped + "\x1a" + "Meuse\n", shipped.size() + 1, "91: " + late},
        {"after the CR LF of the last line", WithLineEnds("\r\n"), WithLineEnds("\r\n").size(),
         "91: " + late},
    };
    for (const auto& c : cases)
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{64}, c.good}) {
            // A new source for each chunk size, as reading uses it up. With chunks of 1 the
            // failure follows a read of a single byte; with `c.good` the source sets no smaller
            // limit than all the good bytes at once.
            ScriptedSource source(c.text, c.good, chunk);
            // This checks the claim the finding makes, that the quiz is not affected. It runs on a
            // copy, so the check below still reads from the start.
            EXPECT_TRUE(QuizReads(source)) << c.name;
            EXPECT_EQ(Numbered(flesscheck::CheckRivers(source)), c.report) << c.name << ", chunk " << chunk;
        }
}

TEST(CheckRivers, AReadThatFailsWhereTheQuizStillReadsFailsTheCheckToo) {
    const std::string crEnds = WithLineEnds("\r");
    // The other side of the limit: here the quiz itself needs a byte that cannot be read. Failing
    // right after the last line's end is harmless when that end is LF, as the test above shows,
    // but not when it is a lone CR.
    const struct {
        const char* name;
        std::string text;
        std::size_t good;
    } cases[] = {
        {"inside the fifteenth record", Shipped(), Shipped().size() - 3},
        {"on the last line's end", Shipped(), Shipped().size() - 1},
        // After a CR the quiz looks at one more byte, for an LF that would belong to it.
        {"just after the last line's CR", crEnds, crEnds.size()},
    };
    for (const auto& c : cases) {
        ScriptedSource source(c.text, c.good, 64);
        // First makes sure that the quiz fails on the same bytes; without that, the error expected
        // from CheckRivers would prove nothing about the two agreeing.
        EXPECT_FALSE(QuizReads(source)) << c.name;
        try {
            flesscheck::CheckRivers(source);
            // Reached when CheckRivers returns normally. Without this line a check that swallowed
            // the read error would pass unnoticed.
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const tavrino::EInOutError& error) {
            // The code must arrive as it was thrown, since a caller can tell the kind of read
            // failure by it.
            EXPECT_EQ(error.ErrorCode, 154) << c.name;
        }
    }
}

TEST(CheckRivers, HowTheReadsAreCutChangesNothing) {
    std::string shifted = Shipped();
    shifted.insert(shifted.find("\nL\n") + 1, "\n"); // an empty line inside record 1
    std::string shiftedCrLf;
    // Two more line ends and a stray line are added before the conversion, so this file has a
    // fault inside a record and a line after the last one, all with CR LF ends. Both branches
    // build a string because a conditional needs a common type.
    for (const char c : shifted + "\n\nSauer\n")
        shiftedCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string files[] = {
        shiftedCrLf,           WithLineEnds("\n\r"),           WithLineEnds("\r\n") + "\r\n\r\nMeuse\r\n",
        shifted + "\nSauer\n", WithLineEnds("\r") + "\rMeuse",
    };
    for (const auto& file : files) {
        // The report from reads as large as the buffer allows is the one the others are measured
        // against.
        ScriptedSource whole(file, Whole, Whole);
        const std::string report = Numbered(flesscheck::CheckRivers(whole));
        // Each of these files has something to report. An empty text here would leave the
        // comparisons below with no line numbers or wording to tell apart.
        EXPECT_NE(report, "");
        // Chunks of 1 part every CR from its LF. The larger sizes make the boundaries fall at
        // changing places within the lines.
        for (const std::size_t chunk : {1, 2, 3, 7}) {
            ScriptedSource cut(file, Whole, chunk);
            EXPECT_EQ(Numbered(flesscheck::CheckRivers(cut)), report) << "chunk " << chunk;
        }
        // A read that ends beside a line end is where a CR LF is split or a line is found whole.
        for (std::size_t at = 1; at < file.size(); ++at) {
            // Searching from at - 1 leaves a result of at - 1 or `at` when the byte before or
            // after the cut is a line end. In "ab\ncd" the LF is at 2: cuts at 2 and 3 are tried,
            // while at 1 the search gives 2 and at 4 it gives npos, both greater, and these are
            // skipped. Starting at 1 keeps at - 1 from wrapping round.
            if (file.find_first_of("\r\n", at - 1) > at)
                continue;
            // Chunk and `good` are unlimited, so this cut is the one boundary the source adds of
            // its own, and a difference in the report points straight at it.
            ScriptedSource cut(file, Whole, Whole, at);
            EXPECT_EQ(Numbered(flesscheck::CheckRivers(cut)), report) << "cut at " << at;
        }
    }
}

} // namespace
