// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>

namespace tavrino {

// Where the river parser gets its bytes from: the data file, or a buffer in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of buffer and returns how many bytes it wrote; 0 means the end of the input.
    // A failure throws EInOutError.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

} // namespace tavrino
