// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tavrino {

// A failed file operation: what() is the message, ErrorCode the I/O error code.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int32_t code, const std::string& message) : std::runtime_error(message), ErrorCode(code) {}
    int32_t ErrorCode;
};

// The I/O error code for a POSIX errno value.
int32_t IoErrorCodeFromErrno(int error);

// The I/O error code for a Windows system error number (GetLastError). Compiled everywhere so the
// mapping is tested on every platform.
int32_t IoErrorCodeFromWindowsError(uint32_t error);

// The message that goes with an I/O error code.
std::string IoErrorMessage(int32_t code);

// The exception for a failed file operation with this code.
EInOutError InOutError(int32_t code);

} // namespace tavrino
