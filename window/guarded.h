// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

namespace tavrino {

// Takes an exception that escaped the window's creation (FormCreate) or one of its handlers, the two places
// the window runs Guarded. The application installs its exception report here, so the window needs nothing
// from the application; with none installed, the program ends as it does on any uncaught exception. The
// application's other nets (around event delivery, around making the window, and for an exception nothing
// caught) call the report themselves, without going through here.
using ExceptionReporter = void (*)(std::exception_ptr error);
// Installs reporter (nullptr for none) and returns the one it replaces, for whoever puts that back.
ExceptionReporter SetExceptionReporter(ExceptionReporter reporter);
void ReportEscapedException(std::exception_ptr error);

// Runs a handler so that no exception unwinds into Qt: whatever escapes goes to the exception reporter.
template <typename Handler> void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ReportEscapedException(std::current_exception());
    }
}

} // namespace tavrino
