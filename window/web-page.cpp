// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/web-page.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

#include <string>

namespace tavrino {

namespace {

emscripten::val page() {
    return emscripten::val::global("tavrinoPage");
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace

void ShowOnPage(QWidget* window) {
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->move(0, 0);
    const emscripten::val hooks = page();
    if (hooks.isUndefined())
        return;
    hooks.call<void>("fit", window->width(), window->height(), utf8(window->windowTitle()));
    // The controls by the names a screen reader gives them on the desktop: the menus, the fields by their
    // labels, the button by its caption.
    QStringList names;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (const QAction* menu : main->menuBar()->actions())
            names << menu->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() != nullptr)
            names << label->text();
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        names << button->text();
    hooks.call<void>("name", utf8(names.join('\n')));
    // Qt's screen is the canvas, and takes its new size when told.
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::undefined());
    // A report that opened while the window was made was placed on the canvas before it took its size.
    if (QWidget* box = QApplication::activeModalWidget())
        box->move(window->geometry().center() - box->rect().center());
}

void BringToFront(QWidget* box) {
    // Once the press or the showing of the window is over.
    QTimer::singleShot(0, box, [box] {
        box->raise();
        box->activateWindow();
    });
    // Nor does it give the keys back to the window when the box has gone.
    QObject::connect(box, &QObject::destroyed, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr)
                window->activateWindow();
    });
}

void AnnounceOnPage(const QString& news) {
    const emscripten::val hooks = page();
    if (!hooks.isUndefined())
        hooks.call<void>("announce", utf8(news));
}

void ShowClosedOnPage() {
    const emscripten::val hooks = page();
    if (!hooks.isUndefined())
        hooks.call<void>("closed");
}

} // namespace tavrino
