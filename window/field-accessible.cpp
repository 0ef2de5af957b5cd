// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/field-accessible.h"

#include "window/accessible-factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tavrino {

namespace {

// A read-only line edit as Qt presents it, text and label relation alike, less the fallback of its name.
class ReadOnlyFieldAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return edit()->accessibleName();
        case QAccessible::Value:
            return edit()->text();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    // Where the line edit draws each character: its text room, less its margins, aligned as it is.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect room = textRoom();
        int left = room.left();
        if (edit()->alignment() & Qt::AlignRight)
            left = room.right() + 1 - metrics.horizontalAdvance(shown);
        const QRect character(left + metrics.horizontalAdvance(shown.left(offset)), room.top(),
                              metrics.horizontalAdvance(shown.mid(offset, 1)), room.height());
        return QRect(edit()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Read-only: nothing may be typed in through the bus either.
    void deleteText(int, int) override {}
    void insertText(int, const QString&) override {}
    void replaceText(int, int, const QString&) override {}

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QRect textRoom() const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth = edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit());
        const QRect contents = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        // QLineEdit keeps two pixels between its contents' edges and the text.
        return contents.marginsRemoved(margins).adjusted(2, 0, -2, 0);
    }
};

QAccessibleInterface* readOnlyFieldFor(const QString& className, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (className != QLatin1String("QLineEdit") || edit == nullptr || !edit->isReadOnly())
        return nullptr;
    return new ReadOnlyFieldAccessible(edit);
}

// The field whose focus is changing, while it changes: its selection events are not passed on.
const QObject* quietField = nullptr;
QAccessible::UpdateHandler passOn = nullptr;

void passOnAllButQuietSelections(QAccessibleEvent* event) {
    if (quietField != nullptr && event->object() == quietField &&
        event->type() == QAccessible::TextSelectionChanged)
        return;
    // Qt's own way on, or the handler that was there before.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(passOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

// The box hands its focus events to its line edit itself, past any filter there.
class FocusSelections : public QObject {
public:
    explicit FocusSelections(QComboBox* box) : QObject(box), combo(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || quietField != nullptr)
            return false;
        // The box takes the event here, with its line edit's selection events held back, and no further.
        quietField = combo->lineEdit();
        combo->event(event);
        quietField = nullptr;
        return true;
    }

private:
    QComboBox* combo;
};

} // namespace

void KeepFocusSelectionsQuiet(QComboBox* box) {
    static const bool installed =
        (passOn = QAccessible::installUpdateHandler(passOnAllButQuietSelections), true);
    (void)installed;
    new FocusSelections(box);
}

void NameReadOnlyFieldsOnlyByTheirOwn() {
    InstallAccessibleFactoryOnce<readOnlyFieldFor>();
}

} // namespace tavrino
