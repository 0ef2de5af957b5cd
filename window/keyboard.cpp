#include "window/keyboard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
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

void DropAltLetters(QLineEdit* edit) {
    filterKeyPresses(edit, [](QKeyEvent* key) {
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
               !key->text().isEmpty();
    });
}

void PressOnEnter(QAbstractButton* button) {
    filterKeyPresses(button, [button](QKeyEvent* key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        button->click();
        return true;
    });
}

void SelectMenuBarOnF10(QMainWindow* window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, window, [window] {
        // Qt selects a menu bar from the keyboard only on a tap of Alt, which its menu bar watches for on the
        // window: the press announced as a shortcut override, then the release.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    });
}

} // namespace tavrino
