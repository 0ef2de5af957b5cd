// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace tavrino {

namespace {

// Calls `onKey` for every key press that reaches the watched object; a true result swallows the key.
template <typename OnKey> class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* watched, OnKey handler) : QObject(watched), onKey(handler) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::KeyPress && onKey(static_cast<QKeyEvent*>(event));
    }

private:
    OnKey onKey;
};

template <typename OnKey> void filterKeyPresses(QObject* watched, OnKey onKey) {
    new KeyPressFilter<OnKey>(watched, onKey);
}

} // namespace

void DropAltLetters(QWidget* widget) {
    filterKeyPresses(widget, [](QKeyEvent* key) {
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
               !key->text().isEmpty();
    });
}

void PressOnEnter(QAbstractButton* button) {
    filterKeyPresses(button, [button](QKeyEvent* key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // A held key repeats its press: the button is pressed once per stroke, as a held Space presses it.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    });
}

void SelectMenuBarOnF10(QMainWindow* window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, window, [window] {
        // Qt selects a menu bar from the keyboard only on a tap of Alt, which the bar watches for in its
        // event filter: the press announced as a shortcut override, then the release. A key event reports a
        // modifier key's own flag inverted, so the press of Alt is made without Alt.
        QObject* bar = window->menuBar();
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        bar->eventFilter(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        bar->eventFilter(window, &release);
    });
}

} // namespace tavrino
