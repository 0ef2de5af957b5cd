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

// The names of a table, to be matched to a text that is none of them byte for byte (the checker's one table
// of exact words, WordTable, tells that).
class NameSet {
public:
    explicit NameSet(Names names);

    Names All() const { return names_; }

    // The entry that equals text once upper and lower case are taken as the same (ASCII and the accented
    // Latin letters the vocabulary uses). text must be UTF-8.
    std::optional<std::string_view> IgnoringCase(std::string_view text) const;

    // The entry fewest edits away from text, ignoring case, when it is close enough to be a likely
    // misspelling. text must be UTF-8.
    std::optional<std::string_view> Nearest(std::string_view text) const;

private:
    Names names_;
    std::vector<std::u32string> folded_; // each name's letters in lower case, as every comparison needs them
    std::vector<Letters> letters_;
};

} // namespace flesscheck
