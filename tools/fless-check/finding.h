// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace flesscheck {

// Something in the data file that the quiz cannot use, or that the editor did not mean.
struct Finding {
    long long Line;
    std::string Text;
};

} // namespace flesscheck
