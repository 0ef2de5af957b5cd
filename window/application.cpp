// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"

#include "window/lettering.h"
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

// Sizes and font heights are the window's own pixels, and the desktop's scale factor enlarges the whole
// window, as Windows enlarges a window that is not DPI-aware. The factor is taken as it is (Qt 6's default,
// pinned because it matters): rounded to a whole number, Qt would put the remainder into the font resolution,
// so the texts given in points (menus, button) would no longer grow with the rest. Qt takes the policy only
// before the application object exists.
int& WithUnroundedScaleFactor(int& argc) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return argc;
}

} // namespace

TavrinoApplication::TavrinoApplication(int& argc, char** argv)
    : QApplication(WithUnroundedScaleFactor(argc), argv) {
    std::set_terminate(ReportUncaughtException);
    SetTextFamilies();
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
