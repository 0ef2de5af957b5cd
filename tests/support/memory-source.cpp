// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/memory-source.h"

#include <algorithm>

namespace tavrino {

// Hands out a borrowed byte view piece by piece, each read going on from the position where the
// last one stopped.
MemorySource::MemorySource(std::string_view bytes, std::size_t maxChunk)
    : bytes_(bytes), maxChunk_(maxChunk) {}

std::size_t MemorySource::Read(std::span<char> buffer) {
    // With 10 bytes, maxChunk_ 4 and a larger buffer, successive reads give 4, 4, 2 and then 0.
    const std::size_t count = std::min({buffer.size(), maxChunk_, bytes_.size() - position_});
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
    position_ += count;
    return count;
}

} // namespace tavrino
