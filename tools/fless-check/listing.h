// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace flesscheck {

// "a", "a and b", "a, b and c", in the language in use.
std::string Listed(const std::vector<std::string>& items);

// "a", "a or b", "a, b or c", in the language in use.
std::string Alternatives(const std::vector<std::string>& items);

} // namespace flesscheck
