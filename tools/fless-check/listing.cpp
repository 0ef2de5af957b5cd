// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/listing.h"

#include "tools/fless-check/translation.h"

namespace flesscheck {

namespace {

// The caller passes the final joint already translated. For a, b and c the loop stops short of the
// last item, giving "a, b", and `last` then joins c. A single item is returned as it is, without
// `last`.
std::string Joined(const std::vector<std::string>& items, std::string_view last) {
    if (items.empty())
        return "";
    std::string text = items[0];
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        text = Format(Tr("%1$s, %2$s"), {text, items[i]});
    return items.size() == 1 ? text : Format(last, {text, items.back()});
}

} // namespace

std::string Listed(const std::vector<std::string>& items) {
    return Joined(items, Tr("%1$s and %2$s"));
}

std::string Alternatives(const std::vector<std::string>& items) {
    return Joined(items, Tr("%1$s or %2$s"));
}

} // namespace flesscheck
