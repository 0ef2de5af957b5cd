// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/river-files.h"

#include "data/vocabulary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace tavrino::testing {

namespace {
// Builds river records, tables and file texts for tests, reads the shipped file, and compares or
// prints records when an expectation fails. A numbered record comes in two matching forms: lines
// with one-letter country codes, as in a file, and a stored record with country names. Lists of
// lines turn into file text through Join, and the shipped lines are split from the file's whole
// contents.
constexpr std::string_view Codes = "LBFD";

std::string Code(int n) {
    return std::string(1, Codes[static_cast<std::size_t>(n % 4)]);
}
std::string Country(int n) {
    // Countries is indexed from 1 and Codes from 0, so both must keep the same order: n = 5 gives
    // "B" and Countries[2].
    return std::string(Countries[n % 4 + 1]);
}
} // namespace

std::vector<std::string> RecordLines(int n) {
    const std::string number = std::to_string(n);
    // The source takes code n - 1 and the mouth code n, so they differ within a record: record 4
    // gets D and L. n must be at least 1, or the index turns negative.
    return {"River " + number, "Source " + number, Code(n - 1), "Mouth " + number, Code(n), "Into " + number};
}

TLuxRiver StoredRecord(int n) {
    const std::string number = std::to_string(n);
    return {"River " + number, "Source " + number, Country(n - 1),
            "Mouth " + number, Country(n),         "Into " + number};
}

std::vector<std::string> RecordsLines(int from, int to) {
    std::vector<std::string> lines;
    for (int n = from; n <= to; ++n)
        for (auto& line : RecordLines(n))
            lines.push_back(std::move(line));
    return lines;
}

TLuxRivers TableOf(int from, int to) {
    TLuxRivers table;
    for (int n = from; n <= to; ++n)
        table[n] = StoredRecord(n);
    return table;
}

TLuxRiver VocabularyRecord(int n) {
    // The mouth counts down from 28 as the source counts up from 1; 29 is odd, so n and 29 - n
    // never meet in one record.
    return {std::string(Rivers[n]),
            std::string(Places[n]),
            std::string(Countries[(n - 1) % 4 + 1]),
            std::string(Places[29 - n]),
            std::string(Countries[n % 4 + 1]),
            std::string(Rivers[n + 1])};
}

std::string VocabularyFile() {
    std::vector<std::string> lines;
    for (int n = 1; n <= AskedRivers; ++n) {
        const TLuxRiver river = VocabularyRecord(n);
        // The file names a country by its first letter.
        lines.insert(lines.end(), {river.River, river.SourcePlace, river.SourceCountry.substr(0, 1),
                                   river.MouthPlace, river.MouthCountry.substr(0, 1), river.MouthRiver});
    }
    return Join(lines);
}

std::string Contents(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name.string());
    std::stringstream text;
    // An empty file makes this insertion set failbit on text, but str() still gives the empty
    // string.
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path ShippedPath() {
    return TAVRINO_SHIPPED_FLESS_TXT;
}

std::string Shipped() {
    return Contents(ShippedPath());
}

std::vector<std::string> ShippedLines() {
    std::vector<std::string> lines;
    std::istringstream text(Shipped());
    // A final LF yields no extra empty line, and a CR before an LF stays in the line.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const auto& line : lines)
        (text += line) += lineEnd;
    return text;
}

void ExpectSameTable(const TLuxRivers& actual, const TLuxRivers& expected, const std::string& context) {
    for (int n = 1; n <= TLuxRivers::size(); ++n)
        EXPECT_EQ(actual[n], expected[n]) << context << ", record " << n;
}

} // namespace tavrino::testing

namespace tavrino {

namespace {
// Shows bytes outside printable ASCII as escapes, so a stray byte is visible in a failure.
void PrintBytes(std::string_view bytes, std::ostream& out) {
    out << '"';
    // Unsigned, so that 0xFC prints as two hex digits and not as a sign-extended int. Backslashes
    // are escaped too, or one in the data could pass for an escape.
    for (unsigned char c : bytes)
        if (c >= 0x20 && c < 0x7f && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(c) << std::dec;
    out << '"';
}
} // namespace

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TLuxRiver.
void PrintTo(const TLuxRiver& river, std::ostream* out) {
    *out << "{";
    for (const std::string* field : {&river.River, &river.SourcePlace, &river.SourceCountry,
                                     &river.MouthPlace, &river.MouthCountry, &river.MouthRiver}) {
        PrintBytes(*field, *out);
        *out << (field == &river.MouthRiver ? "}" : ", ");
    }
}

} // namespace tavrino
