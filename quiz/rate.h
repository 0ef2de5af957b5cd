// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/controls.h"

#include <cstdint>
#include <string>

namespace tavrino {

// The success rate in hundredths of a per cent, cut toward zero: 2 of 3 gives 6666.
int64_t RateHundredths(int32_t correct, int32_t asked);

// The rate as shown: general format, trailing zeros dropped, then " %" ("66,66 %", "12,5 %", "100 %").
std::string RateText(int64_t hundredths, const std::string& decimalSymbol);

// Red below 50 %, the field's default colour from 50 % on.
TColor RateColor(int64_t hundredths);

} // namespace tavrino
