// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/name-match.h"

#include "tools/fless-check/utf8.h"

#include <algorithm>
#include <array>
#include <span>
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

// The edit distance of a and b, or more than `limit` when it is more. Only the cells within `limit` of the
// diagonal can hold a distance within it, so only they are counted, and the count stops once a row holds
// none within it. b is a name of the vocabulary, short enough for a row on the stack; a longer one takes the
// heap.
std::size_t EditDistance(const std::u32string& a, const std::u32string& b, std::size_t limit) {
    const std::size_t over = limit + 1;
    if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > limit)
        return over;
    constexpr std::size_t Short = 64;
    std::array<std::size_t, Short> shortRow;
    std::vector<std::size_t> longRow(b.size() < Short ? 0 : b.size() + 1);
    const std::span<std::size_t> row = b.size() < Short ? std::span(shortRow).first(b.size() + 1) : longRow;
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = std::min(j, over);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t low = i > limit ? i - limit : 1;
        const std::size_t high = std::min(b.size(), i + limit);
        std::size_t diagonal = row[low - 1];
        row[low - 1] = low == 1 ? std::min(i, over) : over;
        std::size_t least = row[low - 1];
        for (std::size_t j = low; j <= high; ++j) {
            const std::size_t above = row[j];
            const std::size_t step =
                std::min(std::min(above, row[j - 1]) + 1, diagonal + (a[i - 1] != b[j - 1]));
            row[j] = std::min(step, over);
            diagonal = above;
            least = std::min(least, row[j]);
        }
        // No later row has a smaller least.
        if (least > limit)
            return over;
    }
    return row[b.size()];
}

// How many letters of text fall in each of 32 classes. An edit changes at most one letter into another,
// so two texts are at least as many edits apart as the letters one has more of than the other, summed
// over the classes, in either direction: a bound that rules most names out before their distance is
// counted.
Letters CountLetters(const std::u32string& text) {
    Letters letters{};
    for (const char32_t point : text)
        ++letters[point % letters.size()];
    return letters;
}

std::size_t FewestEdits(const Letters& a, const Letters& b) {
    // Without a branch, so that the classes are summed many at a time: this runs for most names weighed.
    int more = 0;
    int fewer = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int difference = a[i] - b[i];
        more += std::max(difference, 0);
        fewer += std::max(-difference, 0);
    }
    return static_cast<std::size_t>(std::max(more, fewer));
}

} // namespace

NameSet::NameSet(Names names) : names_(names) {
    for (std::string_view name : names) {
        folded_.push_back(Folded(name));
        letters_.push_back(CountLetters(folded_.back()));
    }
}

std::optional<std::string_view> NameSet::IgnoringCase(std::string_view text) const {
    // Folding keeps the length of every letter in UTF-8, so only names of the same length can match.
    std::optional<std::u32string> folded;
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i].size() == text.size()) {
            if (!folded)
                folded = Folded(text);
            if (folded_[i] == *folded)
                return names_[i];
        }
    return std::nullopt;
}

std::optional<std::string_view> NameSet::Nearest(std::string_view text) const {
    std::optional<std::size_t> letters;
    std::optional<std::u32string> folded;
    Letters textLetters{};
    std::optional<std::string_view> best;
    std::size_t bestDistance = 0;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::u32string& candidate = folded_[i];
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
        // A name no nearer than the best so far changes nothing, so it is counted only that far.
        if (best && bestDistance == 0)
            break;
        const std::size_t limit = best ? std::min(allowed, bestDistance - 1) : allowed;
        if (std::max(*letters, candidate.size()) - std::min(*letters, candidate.size()) > limit)
            continue;
        if (!folded) {
            folded = Folded(text);
            textLetters = CountLetters(*folded);
        }
        if (FewestEdits(textLetters, letters_[i]) > limit)
            continue;
        const std::size_t distance = EditDistance(*folded, candidate, limit);
        if (distance <= limit) {
            best = names_[i];
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace flesscheck
