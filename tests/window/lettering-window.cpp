// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/lettering-window.h"

#include "data/vocabulary.h"
#include "quiz/question-kinds.h"
#include "window/lettering.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

QString fromTable(std::string_view entry) {
    return QString::fromUtf8(entry.data(), qsizetype(entry.size()));
}

// Ink and advance alike, measured here rather than by the code under test.
int inkWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right() + 1) - std::min(0, ink.left());
}

// The first and last columns in which `shown` differs from `empty`, the same widget without its text.
std::pair<int, int> textColumns(const QImage& shown, const QImage& empty) {
    int left = -1, right = -1;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixel(x, y) != empty.pixel(x, y)) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
    return {left, right};
}

// Where the edit's text is inked, in its own pixels, once as it shows it and once as a twin of it that is
// three times as wide shows it from its first letter, aligned alike.
struct FieldInk {
    std::pair<int, int> shown;
    std::pair<int, int> whole;
};

FieldInk fieldInk(QLineEdit* edit) {
    const QString text = edit->text();
    const QImage shown = edit->grab().toImage();
    edit->setText({});
    const QImage empty = edit->grab().toImage();
    edit->setText(text);

    QLineEdit twin(edit->parentWidget());
    twin.setFont(edit->font());
    twin.setPalette(edit->palette());
    twin.setFrame(edit->hasFrame());
    twin.setTextMargins(edit->textMargins());
    twin.setAlignment(edit->alignment());
    twin.setReadOnly(edit->isReadOnly());
    twin.resize(3 * edit->width(), edit->height());
    const QImage twinEmpty = twin.grab().toImage();
    twin.setText(text);
    twin.setCursorPosition(0);
    auto [left, right] = textColumns(twin.grab().toImage(), twinEmpty);
    // Seen from the edge the text is aligned to.
    const Qt::Alignment alignment = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    const int extra = twin.width() - edit->width();
    const int shift = alignment & Qt::AlignRight ? extra : alignment & Qt::AlignHCenter ? extra / 2 : 0;
    return {textColumns(shown, empty), {left - shift, right - shift}};
}

const char* const KindItems[] = {"mQuestions1", "mQuestions2", "mQuestions3", "mQuestions4", "mQuestions5"};

} // namespace

std::vector<LetteringWindow::Measured> LetteringWindow::showEveryText() {
    std::vector<Measured> measured;
    auto measure = [&](QWidget* widget, const QString& text, int room) {
        const int width = inkWidth(widget->font(), text);
        measured.push_back({widget->objectName(), text, widget->font(), width, room});
        EXPECT_LE(width, room) << widget->objectName().toStdString() << ": " << text.toStdString();
    };
    auto measureLabel = [&](const char* name) {
        auto* label = control<QLabel>(name);
        measure(label, label->text(), label->buddy()->x() - 3 - label->x());
        EXPECT_LE(label->geometry().right() + 1, label->buddy()->x() - 3) << name;
    };

    auto* title = control<QLabel>("Title");
    EXPECT_EQ(title->width(), 568);
    for (int kind = 5; kind >= 1; --kind) {
        chooseMenuItem("mQuestions", KindItems[kind - 1]);
        EXPECT_EQ(title->text(), "D'Flëss zu Lëtzebuerg: " + fromTable(tavrino::QuizTitles[kind]));
        measure(title, title->text(), title->width() - 2 * 4);
        if (kind == 1 || kind == 3)
            measureLabel("edQuiz");
    }
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
        measureLabel(label);

    QStringList answers;
    for (int index = 1; index <= 4; ++index)
        answers << fromTable(tavrino::Countries[index]);
    for (int index = 1; index <= 28; ++index)
        answers << fromTable(tavrino::Places[index]);
    for (int index = 1; index <= 17; ++index)
        answers << fromTable(tavrino::Rivers[index]);
    // A field's text is measured by what it shows: all of it, starting where it starts when nothing scrolls.
    auto showField = [&](tavrino::TextControl field, const char* name, const QString& text) {
        window->SetText(field, text.toStdString());
        auto* edit = control<QLineEdit>(name);
        const auto [shown, whole] = fieldInk(edit);
        EXPECT_EQ(shown, whole) << name << " shows \"" << text.toStdString()
                                << "\" inked at x = " << shown.first << ".." << shown.second << ", not "
                                << whole.first << ".." << whole.second;
        // The room the code fits it into, for the record and for judging how far a stand-in was narrowed.
        measured.push_back(
            {edit->objectName(), text, edit->font(), inkWidth(edit->font(), text), tavrino::TextRoom(edit)});
    };
    for (int index = 1; index <= tavrino::AskedRivers; ++index)
        showField(tavrino::TextControl::edRiver, "edRiver", fromTable(tavrino::Rivers[index]));
    showField(tavrino::TextControl::edEval, "edEval", "Richteg!");
    for (const QString& answer : answers)
        showField(tavrino::TextControl::edEval, "edEval", "Falsch! Richteg = " + answer);
    for (const QString count : {"15", "0"}) {
        showField(tavrino::TextControl::edQuestion, "edQuestion", count);
        showField(tavrino::TextControl::edCorrect, "edCorrect", count);
    }
    for (const QString rate : {"66,66 %", "66.66 %", "100 %"})
        showField(tavrino::TextControl::edSuccess, "edSuccess", rate);
    return measured;
}
