// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/byte-source.h"

#include <cstddef>
#include <limits>
#include <string_view>

namespace tavrino {

// Serves bytes from a buffer the caller keeps alive, at most maxChunk bytes per read, so tests and the
// fuzzer can cut the input anywhere.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes,
                          std::size_t maxChunk = std::numeric_limits<std::size_t>::max());

    std::size_t Read(std::span<char> buffer) override;
    std::optional<std::uint64_t> SizeLeft() override { return bytes_.size() - position_; }

    // How many bytes have been handed out so far.
    std::size_t Delivered() const { return position_; }

private:
    std::string_view bytes_;
    std::size_t maxChunk_;
    std::size_t position_ = 0;
};

} // namespace tavrino
