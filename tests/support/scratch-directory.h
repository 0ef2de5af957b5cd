// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace tavrino::testing {

// A fresh, empty directory that is the current directory for the lifetime of the object; the old current
// directory comes back and the directory goes away at the end.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Base for tests that read "fless.txt" from the current directory.
class InScratchDirectory : public ::testing::Test {
protected:
    ScratchDirectory scratch_;
};

// Writes bytes to a file, exactly as given.
void WriteFile(const std::filesystem::path& name, std::string_view bytes);

} // namespace tavrino::testing
