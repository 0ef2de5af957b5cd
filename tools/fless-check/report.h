// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/fless-check/finding.h"

#include <string>
#include <string_view>
#include <vector>

namespace flesscheck {

// What fless-check prints for the findings in file: one "FILE:LINE: text" line each, then their count; the
// name of the file as ShownName shows it.
std::string Report(std::string_view file, const std::vector<Finding>& findings);

} // namespace flesscheck
