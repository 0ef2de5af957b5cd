// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to fless-check's checker, cut into reads of arbitrary size, and holds its findings to
// what the reference parse says the quiz reads: each claim about the quiz is true of it, the findings come in
// the order of their lines, each is one line, and a file that the quiz reads whole and right has none. In
// Luxembourgish, German and French the same findings come on the same lines, each one line and translated.
#include "data/vocabulary.h"
#include "tests/fuzz/fuzz-input.h"
#include "tests/fuzz/parse-checks.h"
#include "tests/fuzz/reference-parse.h"
#include "tests/fuzz/river-fields.h"
#include "tests/support/memory-source.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/shown.h"
#include "tools/fless-check/translation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tavrino;
using namespace tavrino::fuzz;

namespace {

// The names of the fields in findings, in the order of a record's lines.
constexpr std::array<std::string_view, 6> FieldNames{"river",       "source place",  "source country",
                                                     "mouth place", "mouth country", "flows into"};

constexpr std::string_view Mended = "once the lines above are mended, ";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

template <typename Table> bool In(const Table& names, std::string_view value) {
    return std::find(names.begin(), names.end(), value) != names.end();
}

// Whether the quiz reads the whole file into its fifteen records, each value one that it can judge right
// and each record in its place, with nothing after them that it leaves unread.
bool ReadWholeAndRight(const ReferenceParse& reference) {
    if (reference.End.Records != AskedRivers || reference.End.BytesAfterMark)
        return false;
    for (int n = 1; n <= AskedRivers; ++n) {
        const TLuxRiver& river = reference.Table[n];
        if (river.River != Rivers[n] || !In(Places, river.SourcePlace) || !In(Places, river.MouthPlace) ||
            river.SourceCountry.empty() || river.MouthCountry.empty() || !In(Rivers, river.MouthRiver))
            return false;
    }
    return std::all_of(reference.Lines.begin(), reference.Lines.end(), [](const testing::SeenLine& line) {
        return line.Use != LineUse::AfterRecords || line.Bytes.empty();
    });
}

// A finding's text taken apart: "record N (RIVER), FIELD: rest", "record N (RIVER): rest", or neither.
struct Parsed {
    int Record = 0;
    std::optional<std::size_t> Field;
    std::string_view Rest;
};

Parsed Parse(std::string_view text) {
    Parsed parsed{0, std::nullopt, text};
    if (!text.starts_with("record "))
        return parsed;
    text.remove_prefix(7);
    while (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        parsed.Record = parsed.Record * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    if (parsed.Record < 1 || parsed.Record > AskedRivers)
        Fail("a finding names record " + std::to_string(parsed.Record));
    const std::string name = " (" + std::string(Rivers[parsed.Record]) + ")";
    if (!text.starts_with(name))
        Fail("a finding names record " + std::to_string(parsed.Record) + " without its river");
    text.remove_prefix(name.size());
    if (text.starts_with(": ")) {
        parsed.Rest = text.substr(2);
        return parsed;
    }
    for (std::size_t field = 0; field < FieldNames.size(); ++field)
        if (text.starts_with(", " + std::string(FieldNames[field]) + ": ")) {
            parsed.Field = field;
            parsed.Rest = text.substr(FieldNames[field].size() + 4);
            return parsed;
        }
    Fail("a finding on record " + std::to_string(parsed.Record) + " names no field it has");
}

// Each claim about the quiz in text is one that holds once the file is mended, or none is.
bool OnlyMendedClaims(std::string_view text) {
    for (std::string_view claim : {"only an empty answer is judged right", "the quiz would judge"})
        for (std::size_t at = text.find(claim); at != std::string_view::npos; at = text.find(claim, at + 1))
            if (!text.substr(0, at).ends_with(Mended) &&
                !text.substr(0, at).ends_with("(" + std::string(Mended)))
                return false;
    return true;
}

class Checker {
public:
    Checker(const ReferenceParse& reference, const std::vector<flesscheck::Finding>& findings)
        : reference_(reference), findings_(findings) {}

    void Check() {
        const bool clean = ReadWholeAndRight(reference_);
        if (clean != findings_.empty())
            Fail(clean ? "a file that the quiz reads whole and right has findings, the first: " + First()
                       : "a file that the quiz does not read whole and right has no finding");
        const long long last = std::max<long long>(
            {1, static_cast<long long>(reference_.Lines.size()), reference_.End.MarkLine.value_or(0)});
        for (std::size_t i = 0; i < findings_.size(); ++i) {
            const flesscheck::Finding& finding = findings_[i];
            if (finding.Line < 1 || finding.Line > last)
                Fail("a finding is on line " + std::to_string(finding.Line) + " of " + std::to_string(last));
            if (i > 0 && finding.Line < findings_[i - 1].Line)
                Fail("finding " + std::to_string(i + 1) + " comes before the line of the one above it");
            if (std::any_of(finding.Text.begin(), finding.Text.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20; }) ||
                Contains(finding.Text, "\u0085") || Contains(finding.Text, "\u2028") ||
                Contains(finding.Text, "\u2029"))
                Fail("a control byte or line break in the finding on line " + std::to_string(finding.Line));
            CheckClaims(finding);
        }
    }

private:
    std::string First() const { return std::to_string(findings_[0].Line) + ": " + findings_[0].Text; }

    const testing::SeenLine* LineAt(long long number) const {
        if (number < 1 || number > static_cast<long long>(reference_.Lines.size()))
            return nullptr;
        return &reference_.Lines[static_cast<std::size_t>(number - 1)];
    }

    // The number of lines the quiz put in record n.
    std::size_t LinesOf(int n) const {
        return static_cast<std::size_t>(std::count_if(
            reference_.Lines.begin(), reference_.Lines.end(),
            [n](const testing::SeenLine& line) { return line.Use == LineUse::Field && line.Record == n; }));
    }

    void Wrong(const flesscheck::Finding& finding, std::string_view why) const {
        Fail("the finding \"" + std::to_string(finding.Line) + ": " + finding.Text + "\" " +
             std::string(why));
    }

    void CheckClaims(const flesscheck::Finding& finding) {
        const std::string_view text = finding.Text;
        const testing::SeenLine* line = LineAt(finding.Line);
        if (text.starts_with("byte 26 (Ctrl-Z) ends the file here") &&
            reference_.End.MarkLine != finding.Line)
            Wrong(finding, "names the wrong line for the byte 26");
        if (text.starts_with(
                "this and any later lines come after the fifteenth record; the quiz ignores them") &&
            (!line || line->Use != LineUse::AfterRecords || line->Bytes.empty()))
            Wrong(finding, "is about a line the quiz does not leave unread");
        if (text.starts_with("the file holds ")) {
            const std::string records =
                reference_.End.Records == 0 ? "none" : std::to_string(reference_.End.Records);
            if (!text.starts_with("the file holds " + records + " of the 15 records"))
                Wrong(finding, "but the quiz reads " + std::to_string(reference_.End.Records) + " records");
        }
        const Parsed parsed = Parse(text);
        if (parsed.Record == 0)
            return;
        if (parsed.Field)
            CheckFieldClaims(finding, parsed, line);
        else
            CheckRecordClaims(finding, parsed, line);
    }

    void CheckFieldClaims(const flesscheck::Finding& finding, const Parsed& parsed,
                          const testing::SeenLine* line) {
        const bool asRead = line && line->Use == LineUse::Field && line->Record == parsed.Record &&
                            static_cast<std::size_t>(line->Field) == *parsed.Field + 1;
        if (asRead) {
            const std::string shown = flesscheck::Shown(line->Bytes);
            if (!parsed.Rest.starts_with(line->Bytes.empty() ? "empty line where" : shown))
                Wrong(finding, "does not show the line as the quiz reads it, " + shown);
            return;
        }
        // A line that the quiz files elsewhere is checked as the editor meant it, after a finding that says
        // where the reading goes out of step, and what it makes the quiz do holds only once that is mended.
        if (!stepSeen_)
            Wrong(finding, "names a field that the quiz does not read the line into, with no step above it");
        // The value comes first, and may hold any words.
        std::string_view rest = parsed.Rest;
        if (line && rest.starts_with(flesscheck::Shown(line->Bytes)))
            rest.remove_prefix(flesscheck::Shown(line->Bytes).size());
        if (!OnlyMendedClaims(rest))
            Wrong(finding, "says what the quiz does with a line that it reads into another field");
    }

    void CheckRecordClaims(const flesscheck::Finding& finding, const Parsed& parsed,
                           const testing::SeenLine* line) {
        std::string_view rest = parsed.Rest;
        if (rest.starts_with("the file ends inside this record; ")) {
            if (reference_.End.Records != parsed.Record)
                Wrong(finding, "but the quiz's last record is " + std::to_string(reference_.End.Records));
            const std::size_t filled = LinesOf(parsed.Record);
            if (filled >= FieldNames.size())
                Wrong(finding, "but the quiz fills the whole record");
            if (!Contains(rest,
                          "; " + std::string(FieldNames[filled]) + (filled == 5 ? " is missing" : ", ")) &&
                !Contains(rest, "; " + std::string(FieldNames[filled]) + " and "))
                Wrong(finding, "but the quiz fills " + std::to_string(filled) + " fields of the record");
            return;
        }
        if (rest.starts_with(Mended))
            return;
        stepSeen_ = true;
        if (Contains(rest, " seems one too many")) {
            // The line's value stands before those words, and may hold any.
            const std::string value = line ? flesscheck::Shown(line->Bytes) + " seems one too many" : "";
            if (!line || !Contains(rest, value))
                Wrong(finding, "does not show the line it is on");
            rest.remove_prefix(rest.find(value) + value.size());
        } else if ((rest.starts_with("an empty line inside record") ||
                    Contains(rest, " empty lines inside record ")) &&
                   (!line || !line->Bytes.empty()))
            Wrong(finding, "is on a line that is not empty");
        // The records after a step are not where the quiz reads them only if the first record the quiz
        // starts from there is not in its place.
        if (Contains(rest, "the records after it are shifted") ||
            Contains(rest, "the records after them are shifted")) {
            const auto start =
                std::find_if(reference_.Lines.begin() + (finding.Line - 1), reference_.Lines.end(),
                             [](const testing::SeenLine& seen) {
                                 return seen.Use == LineUse::Field && seen.Field == RiverField::River;
                             });
            if (start != reference_.Lines.end() && start->Bytes == Rivers[start->Record])
                Wrong(finding,
                      "but the quiz reads record " + std::to_string(start->Record) + " in its place");
        }
    }

    const ReferenceParse& reference_;
    const std::vector<flesscheck::Finding>& findings_;
    bool stepSeen_ = false;
};

// The findings of the same file in another language are the same findings, on the same lines, each one line.
void CheckTranslated(const std::vector<flesscheck::Finding>& english,
                     const std::vector<flesscheck::Finding>& other, flesscheck::Language language) {
    const std::string in = " in language " + std::to_string(static_cast<int>(language));
    if (other.size() != english.size())
        Fail(std::to_string(other.size()) + " findings" + in + ", " + std::to_string(english.size()) +
             " in English");
    for (std::size_t i = 0; i < other.size(); ++i) {
        if (other[i].Line != english[i].Line)
            Fail("finding " + std::to_string(i + 1) + in + " is on line " + std::to_string(other[i].Line) +
                 ", in English on line " + std::to_string(english[i].Line));
        const std::string_view text = other[i].Text;
        if (std::any_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }) ||
            Contains(text, "\u0085") || Contains(text, "\u2028") || Contains(text, "\u2029"))
            Fail("a control byte or line break in the finding on line " + std::to_string(other[i].Line) + in);
        if (text == english[i].Text)
            Fail("the finding on line " + std::to_string(other[i].Line) + in +
                 " is the English one: " + english[i].Text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = Split(data, size);
    const ReferenceParse reference = ParseByReference(input.Bytes);
    const auto check = [&](flesscheck::Language language) {
        flesscheck::UseLanguage(language);
        MemorySource source(input.Bytes, input.MaxChunk);
        return flesscheck::CheckRivers(source);
    };
    const auto findings = check(flesscheck::Language::English);
    Checker(reference, findings).Check();
    for (const auto language :
         {flesscheck::Language::Luxembourgish, flesscheck::Language::German, flesscheck::Language::French})
        CheckTranslated(findings, check(language), language);
    flesscheck::UseLanguage(flesscheck::Language::English);
    return 0;
}
