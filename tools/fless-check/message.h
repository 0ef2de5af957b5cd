// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace flesscheck {

// Marks a message of a table for xgettext, as gettext_noop does; the table's reader translates it with Tr.
constexpr std::string_view Message(std::string_view message) {
    return message;
}

} // namespace flesscheck
