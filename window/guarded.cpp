// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/guarded.h"

#include <utility>

namespace tavrino {

namespace {

// Null until SetExceptionReporter is given a reporter.
ExceptionReporter installedReporter = nullptr;

} // namespace

ExceptionReporter SetExceptionReporter(ExceptionReporter reporter) {
    return std::exchange(installedReporter, reporter);
}

void ReportEscapedException(std::exception_ptr error) {
    // Guarded calls this inside its catch block, so a terminate handler can still fetch the
    // exception with std::current_exception.
    if (!installedReporter)
        std::terminate();
    installedReporter(error);
}

} // namespace tavrino
