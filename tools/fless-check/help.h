// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace flesscheck {

// fless-check's --help in the language in use: the fields from the record's table, the countries from the
// vocabulary and the exit statuses from their table.
std::string Help();

} // namespace flesscheck
