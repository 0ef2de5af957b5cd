// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"

#include "window/report.h"

#include <cstdlib>
#include <exception>

namespace tavrino {

namespace {

// Replaces the run-time library's silent abort when an exception escapes everything else.
[[noreturn]] void ReportUncaughtException() {
    const std::exception_ptr error = std::current_exception();
    if (!error)
        std::abort();
    ReportException(error);
    std::_Exit(UnhandledExceptionExitCode);
}

} // namespace

TavrinoApplication::TavrinoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    std::set_terminate(ReportUncaughtException);
}

bool TavrinoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createWindow) {
    std::unique_ptr<QWidget> window;
    try {
        window = createWindow();
    } catch (...) {
        ReportException(std::current_exception());
        return UnhandledExceptionExitCode;
    }
    window->show();
    return QApplication::exec();
}

} // namespace tavrino
