// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace flesscheck::testing {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs fless-check in the current directory with UTF-8 arguments and its output caught in files (or written
// to output). Its language is English, the C locale's, whatever the tests' environment says.
Outcome RunChecker(std::vector<std::string> arguments, const char* output = "checker.out");

#ifndef _WIN32
// Runs fless-check as RunChecker does, with the language variables (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) as
// `environment` sets them, each "NAME=VALUE", and none else.
Outcome RunCheckerWithLanguage(const std::vector<std::string>& environment,
                               std::vector<std::string> arguments);
#endif

#ifndef _WIN32
// Runs fless-check as RunChecker does, from a shell that first limits the address space to `kib` KiB.
Outcome RunCheckerWithin(std::size_t kib, std::vector<std::string> arguments);
#else
// Runs fless-check with its standard output a pipe whose reading end is closed, so that every write fails.
Outcome RunCheckerIntoBrokenPipe(std::vector<std::string> arguments);
#endif

} // namespace flesscheck::testing
