// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the start-up and memory figures: a main window of the quiz's size (a client area
// of 582 x 275 below a menu bar) with nothing in it, started the way the quiz starts.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    window.menuBar()->addMenu("Quiz")->addAction("Exit", &window, &QWidget::close);
    window.setCentralWidget(new QWidget);
    window.resize(582, 275 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
