// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace tavrino {

// A fixed array indexed from 1 to N, so code reads like the tables it mirrors.
template <typename T, int N> class OneBased {
public:
    static_assert(N > 0);

    constexpr T& operator[](int index) { return items_[slot(index)]; }
    constexpr const T& operator[](int index) const { return items_[slot(index)]; }
    static constexpr int size() { return N; }

    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    std::array<T, N> items_{};

private:
    static constexpr std::size_t slot(int index) {
        if (index < 1 || index > N)
            throw std::out_of_range("index " + std::to_string(index) + " outside 1.." + std::to_string(N));
        return static_cast<std::size_t>(index - 1);
    }
};

} // namespace tavrino
