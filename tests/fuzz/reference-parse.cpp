// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/reference-parse.h"

#include "data/vocabulary.h"
#include "tests/fuzz/river-fields.h"

#include <cstddef>

namespace tavrino::fuzz {

namespace {

using testing::SeenLine;

// LF, CR and CR LF each end a line; bytes after the last line end are a line only if there are any. The
// line before a byte 26 ends at it.
std::vector<SeenLine> SplitLines(std::string_view text, bool marked) {
    std::vector<SeenLine> lines;
    // Each line gets its number from the count of lines already stored, so numbering starts at 1
    // and blank lines count too.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        LineEnd end = c == '\n' ? LineEnd::Lf : LineEnd::Cr;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            end = LineEnd::CrLf;
        // Each line starts as AfterRecords with record 0; the walk in ParseByReference overwrites
        // that for the lines it reaches. The River field here is only a filler until then.
        lines.push_back({static_cast<long long>(lines.size()) + 1, start, i, end,
                         std::string(text.substr(start, i - start)), LineUse::AfterRecords, 0,
                         RiverField::River});
        if (end == LineEnd::CrLf)
            ++i;
        start = i + 1;
    }
    // Text that stops right after a line end adds nothing here, and empty text gives no lines at
    // all.
    if (start < text.size())
        lines.push_back({static_cast<long long>(lines.size()) + 1, start, text.size(),
                         marked ? LineEnd::Mark : LineEnd::None, std::string(text.substr(start)),
                         LineUse::AfterRecords, 0, RiverField::River});
    return lines;
}

} // namespace

std::string ReferenceCountry(std::string_view code) {
    // The size test comes first, so an empty code never reaches code[0]. The first country whose
    // first byte matches wins.
    for (std::string_view name : Countries)
        if (code.size() == 1 && code[0] == name[0])
            return std::string(name);
    return {};
}

ReferenceParse ParseByReference(std::string_view bytes) {
    const std::size_t mark = bytes.find('\x1a');
    const bool marked = mark != std::string_view::npos;
    ReferenceParse result;
    // Without a byte 26, mark is npos and substr takes the whole input.
    result.Lines = SplitLines(bytes.substr(0, mark), marked);
    const std::size_t count = result.Lines.size();
    ParseEnd& end = result.End;

    std::size_t next = 0;
    while (end.Records < AskedRivers && next < count) {
        SeenLine& first = result.Lines[next];
        // Empty lines are skipped only between records. Inside a record the loop below takes an
        // empty line as the value of its field.
        if (first.Bytes.empty()) {
            first.Use = LineUse::Skipped;
            ++next;
            continue;
        }
        // The count rises before it is used as an index, so the first record goes to row 1.
        TLuxRiver& river = result.Table[++end.Records];
        // Input may end inside a record. Eight non-empty lines give two records, the second with
        // only its first two members assigned.
        for (std::size_t field = 0; field < RiverFields.size() && next < count; ++field, ++next) {
            SeenLine& line = result.Lines[next];
            line.Use = LineUse::Field;
            line.Record = end.Records;
            line.Field = static_cast<RiverField>(field + 1);
            river.*RiverFields[field].Member =
                RiverFields[field].Country ? ReferenceCountry(line.Bytes) : line.Bytes;
        }
    }
    if (marked) {
        std::size_t ends = 0;
        for (const SeenLine& line : result.Lines)
            ends += line.End != LineEnd::Mark;
        end.MarkLine = static_cast<long long>(ends) + 1;
        end.BytesAfterMark = mark + 1 < bytes.size();
    }
    end.LastLine = static_cast<long long>(count);
    return result;
}

} // namespace tavrino::fuzz
