#include "window/application.h"

#include "window/report.h"

namespace tavrino {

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
        return WindowCreationFailed;
    }
    window->show();
    return QApplication::exec();
}

} // namespace tavrino
