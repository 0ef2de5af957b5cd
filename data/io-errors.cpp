// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/io-errors.h"

#include <cerrno>
#include <cstdio>

namespace tavrino {

int32_t IoErrorCodeFromErrno(int error) {
    switch (error) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
        return 5;
    case EBADF:
        return 6;
    case ENODEV:
    case ENXIO:
        return 15;
#ifdef ENOMEDIUM
    case ENOMEDIUM: // the drive has no medium: Windows' "not ready"
        return 152;
#endif
    case EIO: // Windows' "read fault"
        return 161;
    default:
        return error;
    }
}

int32_t IoErrorCodeFromWindowsError(uint32_t error) {
    switch (error) {
    case 32: // sharing violation: someone holds the file open for writing
    case 33: // lock violation
        return 5;
    case 123: // invalid name
    case 206: // name too long
    case 161: // bad path
        return 3;
    default:
        // 19 to 31 are drive and medium failures, reported as 150 to 162.
        if (error >= 19 && error <= 31)
            return static_cast<int32_t>(error) + 131;
        return static_cast<int32_t>(error);
    }
}

std::string IoErrorMessage(int32_t code) {
    switch (code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "Access denied";
    case 6:
        return "Invalid file handle";
    case 15:
        return "Invalid drive specified";
    default: {
        char text[48];
        std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", static_cast<int>(code));
        return text;
    }
    }
}

EInOutError InOutError(int32_t code) {
    return EInOutError(code, IoErrorMessage(code));
}

} // namespace tavrino
