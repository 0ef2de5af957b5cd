// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/rate.h"

#include <stdexcept>

namespace tavrino {

int64_t RateHundredths(int32_t correct, int32_t asked) {
    if (asked <= 0 || correct < 0)
        throw std::invalid_argument("no rate for " + std::to_string(correct) + " of " +
                                    std::to_string(asked));
    // Integers give exactly the truncation that the floating-point form only nearly gives.
    return int64_t{10000} * correct / asked;
}

std::string RateText(int64_t hundredths, const std::string& decimalSymbol) {
    std::string text = std::to_string(hundredths / 100);
    const int64_t decimals = hundredths % 100;
    if (decimals != 0) {
        text += decimalSymbol;
        text += static_cast<char>('0' + decimals / 10);
        if (decimals % 10 != 0)
            text += static_cast<char>('0' + decimals % 10);
    }
    return text + " %";
}

TColor RateColor(int64_t hundredths) {
    return hundredths < 5000 ? clRed : clDefault;
}

} // namespace tavrino
