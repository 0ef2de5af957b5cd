// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/webpage.h"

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
    // Qt's screen is the canvas, and takes its new size when told.
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::undefined());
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
