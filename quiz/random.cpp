// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/random.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <chrono>
#include <ctime>
#endif

namespace tavrino {

std::mt19937& QuizRandom() {
    static std::mt19937 generator{0};
    return generator;
}

uint32_t DrawOneOf(std::mt19937& generator, uint32_t n) {
    const uint64_t u = static_cast<uint32_t>(generator());
    return static_cast<uint32_t>((u * n) >> 32);
}

uint32_t TickCount() {
#ifdef _WIN32
    return static_cast<uint32_t>(GetTickCount());
#else
#ifdef CLOCK_BOOTTIME
    // Unlike the monotonic clock, the boot clock keeps counting while the machine sleeps.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                                     static_cast<uint64_t>(now.tv_nsec) / 1000000u);
#endif
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
#endif
}

} // namespace tavrino
