// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/byte-source.h"

#include <filesystem>

namespace tavrino {

// A file opened read-only, others still allowed to read it. Every open, read and close is checked and a
// failure throws EInOutError with the code of the platform's error.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::filesystem::path& name);
    // Releases the file if Close() was not reached, as when a read failed.
    ~FileSource() override;

    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t Read(std::span<char> buffer) override;
    // The file's size less what has been read; nothing when the platform cannot tell.
    std::optional<std::uint64_t> SizeLeft() override;
    void Close();

private:
#ifdef _WIN32
    void* handle_;
#else
    int descriptor_;
#endif
    std::uint64_t delivered_ = 0;
    bool open_ = true;
};

} // namespace tavrino
