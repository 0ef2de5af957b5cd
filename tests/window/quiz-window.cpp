// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/quiz-window.h"

#include "data/vocabulary.h"
#include "tests/support/river-files.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using tavrino::Rivers;

namespace {

// Compares the name exactly with the entries from 1 to AskedRivers, both included, and returns
// that index, which expectedAnswer passes on to VocabularyRecord. A name that matches none throws,
// so no answer is ever looked up for the wrong river.
int riverShown(const QString& name) {
    for (int index = 1; index <= tavrino::AskedRivers; ++index)
        if (name == QString::fromUtf8(Rivers[index].data(), qsizetype(Rivers[index].size())))
            return index;
    throw std::runtime_error("edRiver shows no asked river: " + name.toStdString());
}

// A Qt message handler is a plain function and carries no state of its own, so it finds its list
// here. SetUp points this at the fixture's list before it installs the handler, which appends
// without a null check.
QStringList* recordedWarnings = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        recordedWarnings->append(message);
}

} // namespace

std::string QuizWindow::DataFile() const {
    return tavrino::testing::VocabularyFile();
}

void QuizWindow::SetUp() {
    // The window reads this file, so it is written before the window is built. DataFile is called
    // here, not in a constructor, so a derived fixture's override takes effect.
    tavrino::testing::WriteFile("fless.txt", DataFile());
    recordedWarnings = &constructionWarnings;
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    window = std::make_unique<tavrino::TfTavrino>();
    // The earlier handler returns before the window is shown, which keeps later warnings out of
    // constructionWarnings.
    qInstallMessageHandler(previous);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()))
        << "the quiz window did not become active within 5 s";
}

void QuizWindow::TearDown() {
    // Destroys the window while a derived fixture's members, such as an event filter, still exist;
    // left to the destructors, those members would go first.
    window.reset();
}

bool QuizWindow::openMenu(const char* menu, int waitMs) {
    QMenu* shown = control<QMenu>(menu);
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(shown->menuAction()).center());
    return QTest::qWaitFor([shown] { return shown->isVisible(); }, waitMs);
}

void QuizWindow::chooseMenuItem(const char* menu, const char* item) {
    if (!openMenu(menu))
        throw std::runtime_error(std::string("the menu ") + menu + " does not open");
    QMenu* shown = control<QMenu>(menu);
    // The item's rectangle is in the menu's own coordinates, and it is taken once the menu is open
    // and laid out.
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(control<QAction>(item)).center());
    if (!QTest::qWaitFor([shown] { return !shown->isVisible(); }, 1000))
        throw std::runtime_error(std::string("the menu ") + menu + " stays open");
}

void QuizWindow::clickButton() {
    QTest::mouseClick(control<QPushButton>("bButton"), Qt::LeftButton);
}

void QuizWindow::typeAnswer(const QString& answer) {
    QLineEdit* edit = control<QComboBox>("cbAnswer")->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    // The click may leave the caret anywhere in an earlier answer, so everything is selected and
    // deleted first. An empty answer therefore leaves the box empty.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // QTest::keyClicks knows ASCII only; a key event carries any letter as its text.
    for (const QChar letter : answer) {
        // Qt's codes for Latin letters are those of the capitals: "ë" (U+00EB) becomes U+00CB,
        // Key_Ediaeresis. The event's text keeps the letter's own case.
        const auto key = Qt::Key(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, edit, key, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, key, QString(letter), Qt::NoModifier);
    }
}

void QuizWindow::pickAnswer(const QString& entry) {
    auto* answers = control<QComboBox>("cbAnswer");
    const int row = answers->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        throw std::runtime_error("the answer list has no entry " + entry.toStdString());
    // The arrow sits at the right end of the box.
    QTest::mouseClick(answers, Qt::LeftButton, {}, QPoint(answers->width() - 6, answers->height() / 2));
    QAbstractItemView* list = answers->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 1000))
        throw std::runtime_error("the drop-down does not open");
    const QModelIndex index = answers->model()->index(row, 0);
    // A row scrolled out of sight has its rectangle outside the viewport, where the click would
    // miss it, so the rectangle is taken after scrolling.
    list->scrollTo(index);
    const QPoint where = list->visualRect(index).center();
    // The hand moves across the drop-down onto the entry, which tells it that the click is not the opening
    // one; a move to where the pointer already is would not count.
    QWidget* popup = list->window();
    for (const QPoint point : {QPoint(1, 1), where})
        QTest::mouseMove(popup->windowHandle(), list->viewport()->mapTo(popup, point));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 1000))
        throw std::runtime_error("the drop-down stays open");
}

QString QuizWindow::buttonCaption() const {
    return control<QPushButton>("bButton")->text();
}

QString QuizWindow::text(const char* lineEdit) const {
    return control<QLineEdit>(lineEdit)->text();
}

QString QuizWindow::answerText() const {
    return control<QComboBox>("cbAnswer")->currentText();
}

int QuizWindow::answerCount() const {
    return control<QComboBox>("cbAnswer")->count();
}

QString QuizWindow::expectedAnswer(int kind) const {
    const tavrino::TLuxRiver river = tavrino::testing::VocabularyRecord(riverShown(text("edRiver")));
    const std::string* fields[] = {&river.SourceCountry, &river.SourcePlace, &river.MouthCountry,
                                   &river.MouthPlace, &river.MouthRiver};
    // Kinds count from 1 and must stay within 1 to 5: kind 1 gives fields[0], the source country,
    // and kind 5 gives fields[4], the mouth river.
    return QString::fromStdString(*fields[kind - 1]);
}

int QuizWindow::closingInformationBoxes(const std::function<void()>& action,
                                        const std::function<void(QMessageBox*)>& inspect) {
    int opened = 0;
    // Becomes null when the box is deleted, so a later box at the same address still counts as
    // new.
    QPointer<QMessageBox> answered;
    QElapsedTimer sinceAnswer;
    QTimer watcher;
    watcher.setInterval(10);
    // A modal box keeps `action` from returning, but its event loop still runs this timer. The
    // lambda captures locals by reference; the watcher is declared after them and so is destroyed
    // first, even if `action` throws.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // Later ticks can meet a box already answered; it is neither counted nor inspected again.
        if (box == answered) {
            // A box that OK does not close would hold the test until the ctest timeout.
            if (sinceAnswer.elapsed() > 3000) {
                ADD_FAILURE() << "the information box \"" << box->text().toStdString()
                              << "\" stayed open 3 s after OK";
                // Closes the box from code so that `action` can return and the test ends with the
                // failure just recorded.
                box->done(QMessageBox::Ok);
            }
            return;
        }
        ++opened;
        inspect(box);
        answered = box;
        sinceAnswer.start();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->close();
    });
    watcher.start();
    action();
    watcher.stop();
    return opened;
}
