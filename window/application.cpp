// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"

#include "window/lettering.h"
#include "window/report.h"

#include <QDir>
#include <QIcon>

#include <cstdio>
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

QtMessageHandler qtMessageHandler = nullptr;

// Qt ends with a core dump when, building the application object, it finds no display or no platform plugin.
// The message it gives first says why; after it, the process ends with a status of its own.
void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (qtMessageHandler)
        qtMessageHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(nullptr);
        std::_Exit(NoDisplayExitCode);
    }
}

int& WhileQtStarts(int& argc) {
    qtMessageHandler = qInstallMessageHandler(EndOnFatalMessage);
    return WithUnroundedScaleFactor(argc);
}

// The name that the desktop entry, the installed icons and the AppStream data go by.
constexpr auto ApplicationId = "lu.tavrino.Tavrino";

// The icon theme's, where the package installed it there (a theme may restyle it), else the one built in.
QIcon QuizIcon() {
    QIcon builtIn;
    const QDir icons(":/tavrino/icons");
    for (const QString& file : icons.entryList())
        builtIn.addFile(icons.filePath(file));
    return QIcon::fromTheme(ApplicationId, builtIn);
}

} // namespace

TavrinoApplication::TavrinoApplication(int& argc, char** argv) : QApplication(WhileQtStarts(argc), argv) {
    qInstallMessageHandler(qtMessageHandler);
    std::set_terminate(ReportUncaughtException);
    SetTextFamilies();
    // On Wayland the compositor finds the icon and the entry in the menus by this name; X11 gets the icon
    // itself. An icon given with -qwindowicon stays.
    setDesktopFileName(ApplicationId);
    if (windowIcon().isNull())
        setWindowIcon(QuizIcon());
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
