// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include <utility>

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

// Tells a stroke of Return, Enter or Space from the repeats of a held key. Qt marks a repeated press as such,
// but on X11 only when the release and the press that the server sends for each repeat have both arrived;
// one it leaves unmarked still bears the time of the release just before it.
class HeldKeys {
public:
    static bool watched(const QKeyEvent* key) {
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    }
    // Remembers a release; says whether a press repeats the key released just before.
    bool repeated(const QKeyEvent* key) {
        if (key->type() == QEvent::KeyRelease) {
            lastRelease = {key->key(), key->timestamp()};
            return false;
        }
        // A time of 0 is an event's that the window system did not send.
        return key->isAutoRepeat() ||
               (key->timestamp() != 0 && lastRelease == std::pair(key->key(), key->timestamp()));
    }

private:
    std::pair<int, quint64> lastRelease;
};

const QKeyEvent* watchedKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    return HeldKeys::watched(key) ? key : nullptr;
}

// Presses the button on a stroke of Return or Enter, and lets a held key press it only once.
class StrokeKeys : public QObject {
public:
    explicit StrokeKeys(QAbstractButton* button) : QObject(button), target(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QKeyEvent* key = watchedKey(event);
        if (key == nullptr)
            return false;
        const bool repeated = held.repeated(key);
        if (event->type() == QEvent::KeyRelease)
            return false;
        const bool enter = key->key() != Qt::Key_Space;
        if (enter && !repeated)
            target->click();
        // Space presses the button on its release, which Qt leaves alone once the repeated press is dropped.
        return enter || repeated;
    }

private:
    QAbstractButton* target;
    HeldKeys held;
};

// Drops the repeats of a held key in whatever modal box is open, so that a key held since before the box
// opened presses none of its buttons: the box waits for a new stroke.
class ModalBoxKeys : public QObject {
public:
    explicit ModalBoxKeys(QObject* owner) : QObject(owner) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QKeyEvent* key = watchedKey(event);
        if (key == nullptr)
            return false;
        const QWidget* box = QApplication::activeModalWidget();
        const auto* widget = qobject_cast<QWidget*>(watched);
        return box != nullptr && widget != nullptr && widget->window() == box && held.repeated(key);
    }

private:
    HeldKeys held;
};

// Qt tells a screen reader which entry of the menu bar the arrow keys selected only when it is enabled. They
// stop on a greyed one as well (MenuBarStyle), which must be heard too, as unavailable: its item reports so.
class GreyedEntryFocus : public QObject {
public:
    explicit GreyedEntryFocus(QMenuBar* bar) : QObject(bar), menuBar(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Once the bar has moved on the key.
        if (event->type() == QEvent::KeyPress)
            QMetaObject::invokeMethod(
                this, [this] { tellGreyedEntry(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void tellGreyedEntry() {
        QAction* entry = menuBar->activeAction();
        if (entry != nullptr && entry != told && !entry->isEnabled() && QAccessible::isActive()) {
            QAccessibleEvent focus(menuBar, QAccessible::Focus);
            focus.setChild(int(menuBar->actions().indexOf(entry)));
            QAccessible::updateAccessibility(&focus);
        }
        told = entry;
    }

    QMenuBar* menuBar;
    QAction* told = nullptr;
};

} // namespace

void DropAltLetters(QWidget* widget) {
    filterKeyPresses(widget, [](QKeyEvent* key) {
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
               !key->text().isEmpty();
    });
}

void PressOnEnter(QAbstractButton* button) {
    new StrokeKeys(button);
}

void PressModalBoxesOncePerStroke(QObject* owner) {
    new ModalBoxKeys(owner);
}

void TellGreyedMenuBarEntries(QMenuBar* bar) {
    new GreyedEntryFocus(bar);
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
