// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tavrino {

// Where the river parser gets its bytes from: the data file, or a buffer in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of buffer and returns how many bytes it wrote; 0 means the end of the input.
    // A failure throws EInOutError.
    virtual std::size_t Read(std::span<char> buffer) = 0;

    // How many bytes are left to read, when the source can tell: a hint for holding a long line in one
    // allocation, never a limit.
    virtual std::optional<std::uint64_t> SizeLeft() { return std::nullopt; }
};

} // namespace tavrino
