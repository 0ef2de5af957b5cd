// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/referenceparse.h"

#include "data/vocabulary.h"
#include "tests/fuzz/riverfields.h"

#include <cstddef>

namespace tavrino::fuzz {

namespace {

struct Lines {
    // Blank lines are kept as empty strings, so index + 1 stays the line number.
    std::vector<std::string> Items;
    // Equals the number of items, or one less when the last item has no line end of its own.
    long long Ends = 0;
};

// LF, CR and CR LF each end a line; bytes after the last line end are a line only if there are any.
Lines SplitLines(std::string_view text) {
    Lines lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            current += c;
            continue;
        }
        lines.Items.push_back(current);
        current.clear();
        ++lines.Ends;
        // The LF of a CR LF pair is stepped over, so "a\r\nb" gives two items and not an empty one
        // between them.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    if (!current.empty())
        lines.Items.push_back(current);
    return lines;
}

} // namespace

std::string ReferenceCountry(std::string_view code) {
    for (std::string_view name : Countries)
        if (code.size() == 1 && code[0] == name[0])
            return std::string(name);
    return {};
}

ReferenceParse ParseByReference(std::string_view bytes) {
    const std::size_t mark = bytes.find('\x1a');
    // With no byte 26, mark is npos and the whole input is split.
    const Lines lines = SplitLines(bytes.substr(0, mark));
    const std::size_t count = lines.Items.size();
    ReferenceParse result;
    ParseEnd& end = result.End;

    std::size_t next = 0;
    // Blank lines are passed over only here, before a record starts; once inside one, they are
    // field values.
    while (end.Records < AskedRivers && next < count) {
        if (lines.Items[next].empty()) {
            ++next;
            continue;
        }
        TLuxRiver& river = result.Table[++end.Records];
        for (const NamedField& field : RiverFields) {
            ReferenceField line{0, {}};
            if (next < count) {
                line = {static_cast<long long>(next) + 1, lines.Items[next]};
                ++next;
            }
            river.*field.Member = field.Country ? ReferenceCountry(line.Bytes) : line.Bytes;
            result.Fields.push_back(line);
        }
    }

    // Blank lines after the records do not count as leftovers. If the walk above ran out of lines,
    // next equals count and nothing is found.
    for (std::size_t i = next; i < count; ++i) {
        if (!lines.Items[i].empty()) {
            end.LineAfterRecords = static_cast<long long>(i) + 1;
            break;
        }
    }
    // A leftover line takes precedence: the mark is then not reported, even if the input has one.
    if (!end.LineAfterRecords && mark != std::string_view::npos) {
        end.MarkLine = lines.Ends + 1;
        end.BytesAfterMark = mark + 1 < bytes.size();
    }
    // With a leftover line at 95 this is 95, whatever follows it; otherwise it is the number of
    // lines, 0 for empty input.
    end.LastLine = end.LineAfterRecords.value_or(static_cast<long long>(count));
    return result;
}

} // namespace tavrino::fuzz
