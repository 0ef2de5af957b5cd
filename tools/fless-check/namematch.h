// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace flesscheck {

using Names = std::span<const std::string_view>;

// The entry of names that equals text byte for byte.
std::optional<std::string_view> Exact(Names names, std::string_view text);

// The entry of names that equals text once upper and lower case are taken as the same (ASCII and the
// accented Latin letters the vocabulary uses). text must be UTF-8.
std::optional<std::string_view> IgnoringCase(Names names, std::string_view text);

// The entry of names fewest edits away from text, ignoring case, when it is close enough to be a likely
// misspelling. text must be UTF-8.
std::optional<std::string_view> Nearest(Names names, std::string_view text);

} // namespace flesscheck
