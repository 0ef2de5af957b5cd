#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>

namespace tavrino {

// The application object; its only addition is the last net for exceptions that escape event delivery.
class TavrinoApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Exit code when the main window cannot be created and the report was answered with OK.
inline constexpr int WindowCreationFailed = 217;

// Creates the main window, shows it and runs the event loop; returns the process's exit code.
int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createWindow);

} // namespace tavrino
