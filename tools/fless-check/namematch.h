// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flesscheck {

using Names = std::span<const std::string_view>;

// How many letters of a text fall in each of a few classes.
using Letters = std::array<unsigned short, 32>;

// The names of a table, in which one that equals a text byte for byte is found in a step or two: every line
// of a file is looked up, most of them more than once. Filed by length and first byte, which tell the
// vocabulary's names almost all apart.
class NameSet {
public:
    explicit NameSet(Names names);

    // The entry that equals text byte for byte. Here, so that a caller inlines it: every line is looked up.
    std::optional<std::string_view> Exact(std::string_view text) const {
        for (std::string_view name : buckets_[Bucket(text)])
            if (name == text)
                return name;
        return std::nullopt;
    }
    Names All() const { return names_; }

    // The entry that equals text once upper and lower case are taken as the same (ASCII and the accented
    // Latin letters the vocabulary uses). text must be UTF-8.
    std::optional<std::string_view> IgnoringCase(std::string_view text) const;

    // The entry fewest edits away from text, ignoring case, when it is close enough to be a likely
    // misspelling. text must be UTF-8.
    std::optional<std::string_view> Nearest(std::string_view text) const;

private:
    static std::size_t Bucket(std::string_view text) {
        const std::size_t first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        return (text.size() * 7 + first) % std::tuple_size_v<decltype(buckets_)>;
    }

    Names names_;
    std::array<std::vector<std::string_view>, 64> buckets_;
    std::vector<std::u32string> folded_; // each name's letters in lower case, as every comparison needs them
    std::vector<Letters> letters_;
};

} // namespace flesscheck
