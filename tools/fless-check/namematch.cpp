// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/namematch.h"

#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace flesscheck {

namespace {
std::u32string Folded(std::string_view text) {
    std::u32string points = DecodeUtf8(text).value_or(std::u32string{});
    for (char32_t& point : points)
        if ((point >= U'A' && point <= U'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7))
            point += 0x20;
    return points;
}

std::size_t EditDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}
} // namespace

NameSet::NameSet(Names names) : names_(names) {
    for (std::string_view name : names)
        buckets_[Bucket(name)].push_back(name);
}

std::size_t NameSet::Bucket(std::string_view text) {
    const std::size_t first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return (text.size() * 7 + first) % std::tuple_size_v<decltype(buckets_)>;
}

std::optional<std::string_view> NameSet::Exact(std::string_view text) const {
    for (std::string_view name : buckets_[Bucket(text)])
        if (name == text)
            return name;
    return std::nullopt;
}

std::optional<std::string_view> IgnoringCase(Names names, std::string_view text) {
    // Folding keeps the length of every letter in UTF-8, so only names of the same length can match.
    std::optional<std::u32string> folded;
    for (std::string_view name : names)
        if (name.size() == text.size()) {
            if (!folded)
                folded = Folded(text);
            if (Folded(name) == *folded)
                return name;
        }
    return std::nullopt;
}

std::optional<std::string_view> Nearest(Names names, std::string_view text) {
    std::optional<std::size_t> letters;
    std::optional<std::u32string> folded;
    std::optional<std::string_view> best;
    std::size_t bestDistance = 0;
    for (std::string_view name : names) {
        const std::u32string candidate = Folded(name);
        // A third of the letters wrong, or two in a short name, still reads as a slip rather than another
        // word. The lengths alone rule most names out, which keeps a very long line cheap: a letter takes
        // at most four bytes, so its bytes alone can rule it out before they are counted.
        const std::size_t allowed = std::max<std::size_t>(2, candidate.size() / 3);
        if (text.size() > 4 * (candidate.size() + allowed))
            continue;
        if (!letters)
            letters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }));
        if (std::max(*letters, candidate.size()) - std::min(*letters, candidate.size()) > allowed)
            continue;
        if (!folded)
            folded = Folded(text);
        const std::size_t distance = EditDistance(*folded, candidate);
        if (distance <= allowed && (!best || distance < bestDistance)) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace flesscheck
