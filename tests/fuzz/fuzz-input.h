// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tavrino::fuzz {

struct FuzzInput {
    std::string_view Bytes;
    std::size_t MaxChunk;
};

// The last byte sets the largest read (1..255, or 0 for unlimited) and the bytes before it are the file;
// a plain text file thus makes a seed as it stands, losing only its final line end.
inline FuzzInput Split(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {{}, std::numeric_limits<std::size_t>::max()};
    const std::size_t chunk = data[size - 1];
    return {{reinterpret_cast<const char*>(data), size - 1},
            chunk == 0 ? std::numeric_limits<std::size_t>::max() : chunk};
}

} // namespace tavrino::fuzz
