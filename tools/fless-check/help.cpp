// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/help.h"

#include "data/river-records.h"
#include "data/rivers.h"
#include "data/vocabulary.h"
#include "tools/fless-check/exit-status.h"
#include "tools/fless-check/translation.h"

#include <algorithm>

namespace flesscheck {

namespace {

using tavrino::FieldsPerRecord;
using tavrino::RiverField;

// The number counts from 1 and is cast straight to RiverField, so it must lie between 1 and
// FieldsPerRecord. The name is translated, so the line's width depends on the language and Fields
// has to measure it.
std::string FieldLine(int field) {
    return std::to_string(field) + " " +
           std::string(Tr(tavrino::FieldOf(static_cast<RiverField>(field)).FindingName));
}

// Number of bytes that a terminal shows as one column each: the UTF-8 sequences, not their bytes.
std::size_t Columns(std::string_view text) {
    // A UTF-8 continuation byte has 10 as its top two bits, so masking with 0xC0 gives 0x80 and it
    // is not counted. An é, stored as C3 A9, counts once, for the C3.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The six fields in two columns, the first three on the left.
std::string Fields() {
    // With six fields half is 3, so field 1 stands beside 4, 2 beside 5 and 3 beside 6. The layout
    // needs an even number of fields: an odd one would leave the last out.
    constexpr int half = FieldsPerRecord / 2;
    std::size_t width = 0;
    // The widest left entry must be known before the first row is padded, hence a pass of its own.
    for (int field = 1; field <= half; ++field)
        width = std::max(width, Columns(FieldLine(field)));
    std::string text;
    for (int field = 1; field <= half; ++field) {
        // width is the maximum over these same lines, so the unsigned subtraction cannot wrap.
        // With a width of 10, an entry of 8 columns gets 5 blanks and the widest gets 3.
        const std::string left = FieldLine(field);
        ((((text += "  ") += left) += std::string(width - Columns(left) + 3, ' ')) +=
         FieldLine(field + half)) += '\n';
    }
    return text;
}

// The code shown is the first byte of the name, which is a whole letter only while the names begin
// with an ASCII one. text is empty only before the first country, so that one goes without a
// comma.
std::string CountryCodes() {
    std::string text;
    for (std::string_view country : tavrino::Countries)
        (text += text.empty() ? "" : ", ") += std::string(country.substr(0, 1)) + " " + std::string(country);
    return text;
}

} // namespace

std::string Help() {
    std::string text =
        Format(Tr("Usage: %1$s [FILE]\n"
                  "       %1$s --help | --version\n"
                  "Checks a river data file for the Tavrino quiz (FILE, by default %2$s in the\n"
                  "current directory), reading it exactly as the quiz does, and reports every line\n"
                  "the quiz cannot use.\n"),
               {"fless-check", tavrino::DataFileName});
    // Rivers is read from index 1 here, so index AskedRivers is the last river asked about, not
    // one past it.
    const std::string_view last = tavrino::Rivers[tavrino::AskedRivers];
    text += '\n';
    text += Format(Tr("The file is UTF-8 text: %1$s records, one per river asked about, in the quiz's\n"
                      "order (%2$s, %3$s, %4$s, ..., %5$s), each of %6$s lines:\n"),
                   {std::to_string(tavrino::AskedRivers), tavrino::Rivers[1], tavrino::Rivers[2],
                    tavrino::Rivers[3], last, std::to_string(FieldsPerRecord)});
    text += Fields();
    text += Format(Tr("A country is one capital letter alone on its line, the first of its name:\n"
                      "  %1$s\n"),
                   {CountryCodes()});
    text += Tr(
        "Localities and rivers must be spelt exactly as the quiz lists them: every accent,\n"
        "hyphen and blank counts, and nothing may stand before or after the name. Empty lines may stand\n"
        "between records, but not inside one. Lines end in LF, CR or CR LF; LF followed by CR is two line\n"
        "ends with an empty line between them, and the line numbers of the report count it so too.\n"
        "A byte 26 (Ctrl-Z) ends the file.\n");
    text += "\n";
    text += Tr("Each finding is printed as FILE:LINE: record N (river), field: problem.\n"
               "The messages are in Luxembourgish, German, French or English, as the user's language is\n"
               "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG; on Windows the display language), and Luxembourgish\n"
               "for any other.\n");
    text += Tr("Exit status:\n");
    // The table is fixed at compile time, before a language is chosen, so each meaning is
    // translated only here.
    for (const ExitStatus& status : ExitStatuses)
        ((((text += "  ") += std::to_string(status.Code)) += ' ') += Tr(status.Meaning)) += '\n';
    return text;
}

} // namespace flesscheck
