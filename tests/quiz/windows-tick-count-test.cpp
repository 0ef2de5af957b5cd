// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/random.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

using namespace tavrino;

// Windows' own count of milliseconds since the system started, in 64 bits, brackets the seed's 32 bits.
TEST(WindowsTickCount, IsTheMillisecondsSinceTheSystemStarted) {
    const uint64_t before = GetTickCount64();
    const uint32_t tick = TickCount();
    const uint64_t after = GetTickCount64();
    EXPECT_LE(static_cast<uint32_t>(tick - static_cast<uint32_t>(before)), after - before)
        << "tick " << tick << ", system " << before << " to " << after;
    // The system has run at least as long as this process.
    FILETIME created, exited, kernel, user, now;
    ASSERT_TRUE(GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user));
    GetSystemTimeAsFileTime(&now);
    const auto hundredNs = [](FILETIME t) { return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
    EXPECT_GE(before, (hundredNs(now) - hundredNs(created)) / 10000);
}
