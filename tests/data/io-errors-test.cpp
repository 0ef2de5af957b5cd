// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/io-errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

using namespace tavrino;

// Pins how errno values and Windows error numbers become run-time error codes, and how those codes
// become messages and exceptions. Each test walks a local table with non-fatal checks, so a wrong
// row is named and the later rows still run. Errors with no code of their own, such as EINVAL,
// must come back unchanged.
TEST(IoErrors, ErrnoValuesMapToTheirCodes) {
    const struct {
        int error;
        int32_t code;
    } cases[] = {
        {ENOENT, 2},      {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {ELOOP, 3},       {EMFILE, 4},
        {ENFILE, 4},      {EACCES, 5},  {EPERM, 5},        {EISDIR, 5},      {EBADF, 6},
        {ENODEV, 15},     {ENXIO, 15},  {EIO, 161},        {EINVAL, EINVAL}, {ENOMEM, ENOMEM},
#ifdef ENOMEDIUM // Linux's; Windows' C library has no such errno
        {ENOMEDIUM, 152},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(IoErrorCodeFromErrno(c.error), c.code) << "errno " << c.error;
}

// Input and result are separate numberings: Windows error 161 gives code 3, while code 161 comes
// from Windows error 30.
TEST(IoErrors, WindowsErrorsMapToTheirCodes) {
    const struct {
        uint32_t error;
        int32_t code;
    } cases[] = {
        {2, 2},    {3, 3},    {4, 4},   {5, 5},   {6, 6},       {15, 15},  {32, 5},
        {33, 5},   {123, 3},  {206, 3}, {161, 3}, {18, 18},     {19, 150}, {21, 152},
        {30, 161}, {31, 162}, {1, 1},   {87, 87}, {1450, 1450},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IoErrorCodeFromWindowsError(c.error), c.code) << "Windows error " << c.error;
}

// A code without its own text is shown padded to three digits, so 1 becomes 001 while 1450 keeps
// all four.
TEST(IoErrors, CodesHaveTheirMessages) {
    const struct {
        int32_t code;
        const char* message;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "Access denied"},
        {6, "Invalid file handle"},
        {15, "Invalid drive specified"},
        {1, "Unknown Run-Time error : 001"},
        {22, "Unknown Run-Time error : 022"},
        {152, "Unknown Run-Time error : 152"},
        {161, "Unknown Run-Time error : 161"},
        {1450, "Unknown Run-Time error : 1450"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IoErrorMessage(c.code), c.message) << "code " << c.code;
        const EInOutError error = InOutError(c.code);
        EXPECT_EQ(error.ErrorCode, c.code);
        // what() returns a char pointer, so the characters must be compared, not the addresses.
        EXPECT_STREQ(error.what(), c.message);
    }
}
