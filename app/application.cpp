// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "app/exception-report.h"
#include "product/facts.h"
#include "window/guarded.h"
#include "window/lettering.h"
#include "window/translation.h"

#include <QIcon>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <exception>

#ifdef Q_OS_WASM
#include "window/web-page.h"

#include <QFontDatabase>
#endif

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
// Its warnings before say why; its last word, which would have the player reinstall the program, is replaced
// by the program's own, and the process ends with a status of its own.
void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (qtMessageHandler)
            qtMessageHandler(type, context, message);
        return;
    }
    std::fputs("tavrino: cannot open the window: Qt could not start (no display it can reach, or no platform "
               "plugin it can load); the lines above say which.\n",
               stderr);
    // The one thing of use in Qt's last word, for a plugin named with -platform.
    constexpr QLatin1StringView Available("Available platform plugins are: ");
    if (const qsizetype list = message.indexOf(Available); list >= 0)
        std::fprintf(stderr, "tavrino: the platform plugins there are: %s\n",
                     message.mid(list + Available.size()).trimmed().toLocal8Bit().constData());
    std::fflush(nullptr);
    std::_Exit(NoDisplayExitCode);
}

int& WhileQtStarts(int& argc) {
    qtMessageHandler = qInstallMessageHandler(EndOnFatalMessage);
    return WithUnroundedScaleFactor(argc);
}

// The name that the desktop entry, the installed icons and the AppStream data go by.
QString ApplicationId() {
    return QString::fromLatin1(product::ApplicationId.data(),
                               static_cast<qsizetype>(product::ApplicationId.size()));
}

// The sizes a window manager draws a window's own icon at: title bar, task bar, window switcher. Desktops
// that show it larger take the desktop entry's icon.
constexpr int WindowIconSizes[] = {16, 32, 48, 64};

// The icon as the package installs it into the hicolor theme, where there is one, else the one built in.
// Found by its file names: QIcon::fromTheme would parse hicolor's whole index and search its folders at every
// start (docs/PERFORMANCE.md). Pictures are read only when the window needs them.
QIcon QuizIcon() {
    QIcon installed, builtIn;
    for (const int size : WindowIconSizes) {
        const QSize pixels(size, size);
        const QString file =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QString("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(ApplicationId()));
        if (!file.isEmpty())
            installed.addFile(file, pixels);
        builtIn.addFile(QString(":/tavrino/icons/%1.png").arg(size), pixels);
    }
    return installed.isNull() ? builtIn : installed;
}

} // namespace

TavrinoApplication::TavrinoApplication(int& argc, char** argv) : QApplication(WhileQtStarts(argc), argv) {
    qInstallMessageHandler(qtMessageHandler);
    std::set_terminate(ReportUncaughtException);
    SetExceptionReporter(ReportException);
#ifdef Q_OS_WASM
    // The page has no fonts of the system's; the window's typeface is built in (resources/web.cmake).
    for (const char* face :
         {":/tavrino/fonts/LiberationSans-Regular.ttf", ":/tavrino/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(face);
    connect(this, &QGuiApplication::lastWindowClosed, &ShowClosedOnPage);
#endif
    SetTextFamilies();
    InstallQtTranslation();
    // On Wayland the compositor finds the icon and the entry in the menus by this name; X11 gets the icon
    // itself. An icon given with -qwindowicon stays.
    setDesktopFileName(ApplicationId());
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
#ifdef Q_OS_WASM
    ShowOnPage(window.get());
#endif
    window->show();
    return QApplication::exec();
}

} // namespace tavrino
