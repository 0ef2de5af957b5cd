// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace tavrino {

// The one generator of the program; its seed is 0 until FormCreate seeds it.
std::mt19937& QuizRandom();

// One of n values, 0..n-1: the high 32 bits of the next output times n.
uint32_t DrawOneOf(std::mt19937& generator, uint32_t n);

// Milliseconds since the system started, truncated to 32 bits.
uint32_t TickCount();

} // namespace tavrino
