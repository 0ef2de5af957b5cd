// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exit-status.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>

namespace tavrino {

// The application object; its additions are the nets for exceptions that nothing else caught: one around
// event delivery, and from its construction on, the report for an exception that escapes a window's handler
// and for one that would end the program.
// Its windows follow the desktop's scale factor, unrounded (see application.cpp), and carry the quiz's icon.
class TavrinoApplication : public QApplication {
public:
    TavrinoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Creates the main window, shows it and runs the event loop; returns the process's exit code.
int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createWindow);

} // namespace tavrino
