// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/scratch-directory.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace tavrino::testing {

namespace {
// Gives a test a temporary current directory of its own, entered on construction and left and
// deleted on destruction, and writes files byte for byte.
std::filesystem::path MakeFreshDirectory() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("tavrino-test-" + std::to_string(entropy()));
        // An existing directory gives false, not an exception, so a name already taken just leads
        // to another attempt.
        if (std::filesystem::create_directory(candidate))
            return candidate;
    }
    throw std::runtime_error("cannot create a scratch directory in " + base.string());
}
} // namespace

ScratchDirectory::ScratchDirectory()
    : previous_(std::filesystem::current_path()), path_(MakeFreshDirectory()) {
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // Leaves the directory first, since Windows does not remove a process's current directory. The
    // error codes keep exceptions from escaping the destructor.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close(), so that a failed final flush is reported too.
    if (!out)
        throw std::runtime_error("cannot write " + name.string());
}

} // namespace tavrino::testing
