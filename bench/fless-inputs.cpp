// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/fless-inputs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// Builds a copy of text with each match of from swapped for to. The search resumes after the match
// in the input, so a line feed that comes in with to is not matched again: "a\nb" with "\n" to
// "\n\r" gives "a\n\rb". from must not be empty, or at would never advance.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(from, at);
        // After the last match found is npos; the huge count is cut to what is left, so the tail
        // is copied before the return.
        out.append(text, at, found - at);
        if (found == std::string::npos)
            return out;
        out += to;
        at = found + from.size();
    }
}

// The shipped file with faults planted in every record, each of which needs its wording and suggestion.
std::string Faulty(const std::string& shipped) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < shipped.size();) {
        // A last line without a line feed ends at the file's size.
        const std::size_t end = std::min(shipped.find('\n', at), shipped.size());
        lines.push_back(shipped.substr(at, end - at));
        at = end + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // Six lines make a record, so line index 10 is field 4 of record 1. The index counts
        // shipped lines, so added or dropped ones never shift the fields.
        const std::size_t record = i / 6;
        switch (i % 6) {
        case 1:
        case 3:
            line.erase(1, 1); // a misspelt place
            break;
        case 2:
            line = static_cast<char>(line[0] + ('a' - 'A')); // a lower-case code
            break;
        case 4:
            line = record % 2 == 0 ? "X" : line + " ";
            break;
        case 5:
            line += " ";
            break;
        }
        // Every fourth record has a line too many, every fifth one too few.
        if (i % 6 == 2 && record % 4 == 1)
            text += "?\n";
        if (!(i % 6 == 4 && record % 5 == 3))
            text += line + "\n";
    }
    return text;
}

} // namespace

std::string ReadShipped(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(std::string("cannot open ") + path);
    std::string shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // place10m replaces the second line.
    const std::size_t first = shipped.find('\n');
    // Two line feeds are needed, since FlessInput searches for the one that ends the second line.
    if (first == std::string::npos || shipped.find('\n', first + 1) == std::string::npos)
        throw std::runtime_error(std::string(path) + " has fewer than two lines: not the shipped file");
    return shipped;
}

std::string FlessInput(const std::string& shipped, std::string_view name) {
    if (name == "shipped")
        return shipped;
    if (name == "place10m") {
        const std::size_t place = shipped.find('\n') + 1;
        // The second line's own line feed is kept, so the line count stays the same.
        return shipped.substr(0, place) + std::string(10 << 20, 'a') +
               shipped.substr(shipped.find('\n', place));
    }
    if (name == "lfcr")
        return Replaced(shipped, "\n", "\n\r");
    if (name == "faults")
        return Faulty(shipped);
    throw std::invalid_argument("no input named " + std::string(name));
}
