// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole quiz from the keyboard: the menu bar by F10 or a tap of Alt, Alt keys kept out of the answer,
// Enter on the button.
#include "tests/window/quiz-window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class Keyboard : public QuizWindow {
protected:
    QWidget* focused() const { return QApplication::focusWidget(); }
    // A key as the window system delivers it: to an open menu, else to the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup != nullptr ? popup : focused(), key, modifiers);
    }
    QAction* selectedMenu() const { return window->menuBar()->activeAction(); }
    // Presses and releases Alt alone, as a keyboard reports it: Alt is down during its own press.
    void tapAlt() {
        QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    }
    // A key event as the window system sends it at `time`, to the focus of the moment; while a box that has
    // just closed hands the focus back, to the quiz window.
    void sendKey(QEvent::Type type, Qt::Key key, const QString& text, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(focused() != nullptr ? focused() : window.get(), &event);
    }
    // A key held down as X11 reports it: the first press, then `repeats` times a release and a press at one
    // time, then the last release. Qt marks the repeats when both have arrived together, else it leaves them
    // unmarked: `marked` says which.
    void hold(Qt::Key key, const QString& text, int repeats, bool marked) {
        sendKey(QEvent::KeyPress, key, text, false);
        repeatAndRelease(key, text, repeats, marked);
    }
    // What follows the first press of a held key.
    void repeatAndRelease(Qt::Key key, const QString& text, int repeats, bool marked) {
        for (int repeat = 0; repeat < repeats; ++repeat) {
            time += 40;
            sendKey(QEvent::KeyRelease, key, text, marked);
            sendKey(QEvent::KeyPress, key, text, marked);
        }
        time += 40;
        sendKey(QEvent::KeyRelease, key, text, false);
        time += 200;
    }
    quint64 time = 1000;
    // The menu-bar entries that are drawn highlighted, as the bar shows them now.
    std::vector<QString> highlightedEntries() const {
        QMenuBar* bar = window->menuBar();
        const QImage image = bar->grab().toImage();
        std::vector<QString> highlighted;
        for (QAction* entry : bar->actions()) {
            const QRect rect = bar->actionGeometry(entry);
            if (isHighlighted(image, rect))
                highlighted.push_back(entry->menu()->objectName());
        }
        return highlighted;
    }
#ifdef _WIN32
    // The windows style frames the selected entry in its theme's colours rather than fill it with the
    // palette's highlight: some row of the entry is drawn across its whole width, which no text is. The bar's
    // own ground shows right of its last entry.
    bool isHighlighted(const QImage& image, const QRect& rect) const {
        const QRgb ground = image.pixel(image.width() - 1, image.height() / 2);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            int drawn = 0;
            for (int x = rect.left(); x <= rect.right(); ++x)
                drawn += image.pixel(x, y) != ground ? 1 : 0;
            if (drawn > rect.width() * 9 / 10)
                return true;
        }
        return false;
    }
#else
    // Filled with the palette's highlight, a greyed entry with the greyed one: its ground, not a stray pixel
    // or an outline.
    bool isHighlighted(const QImage& image, const QRect& rect) const {
        const QPalette& palette = window->menuBar()->palette();
        const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb();
        const QRgb greyed = palette.color(QPalette::Disabled, QPalette::Highlight).rgb();
        int pixels = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                pixels += image.pixel(x, y) == highlight || image.pixel(x, y) == greyed ? 1 : 0;
        return pixels > rect.width() * rect.height() / 2;
    }
#endif
};

TEST_F(Keyboard, F10OrATapOfAltSelectsTheMenuBarAndEscapeReturnsTheFocus) {
    const std::pair<const char*, std::function<void()>> ways[] = {{"F10", [this] { key(Qt::Key_F10); }},
                                                                  {"Alt", [this] { tapAlt(); }}};
    for (const auto& [name, select] : ways) {
        SCOPED_TRACE(name);
        for (QWidget* from : {static_cast<QWidget*>(control<QPushButton>("bButton")),
                              static_cast<QWidget*>(control<QComboBox>("cbAnswer"))}) {
            from->setFocus();
            EXPECT_EQ(highlightedEntries(), std::vector<QString>());
            select();
            EXPECT_EQ(selectedMenu(), control<QMenu>("mQuiz")->menuAction());
            EXPECT_FALSE(control<QMenu>("mQuiz")->isVisible()) << "selecting the bar opens no menu";
            EXPECT_EQ(highlightedEntries(), std::vector<QString>{"mQuiz"}) << "the selected entry shows";
            key(Qt::Key_Right);
            EXPECT_EQ(highlightedEntries(), std::vector<QString>{"mQuestions"});
            key(Qt::Key_Escape);
            EXPECT_EQ(selectedMenu(), nullptr);
            EXPECT_EQ(highlightedEntries(), std::vector<QString>());
            EXPECT_EQ(focused(), from);
        }
    }
    EXPECT_EQ(answerText(), "");
}

// The bar makes a hovered entry its current one, as it does one the keyboard selects; only the latter shows.
TEST_F(Keyboard, AMouseOverTheMenuBarDrawsNoEntryAsSelected) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows styles track the hovered entry in the theme's colours, as Windows does";
#endif
    QMenuBar* bar = window->menuBar();
    QAction* entry = control<QMenu>("mQuestions")->menuAction();
    for (const QPoint point : {QPoint(1, 1), bar->actionGeometry(entry).center()})
        QTest::mouseMove(window->windowHandle(), bar->mapTo(window.get(), point));
    ASSERT_TRUE(QTest::qWaitFor([this, entry] { return selectedMenu() == entry; }, 1000))
        << "the hovered entry did not become the bar's current one";
    EXPECT_EQ(highlightedEntries(), std::vector<QString>());
}

TEST_F(Keyboard, ArrowsAndEnterChooseAnItem) {
    key(Qt::Key_F10);
    key(Qt::Key_Right);
    EXPECT_EQ(selectedMenu(), control<QMenu>("mQuestions")->menuAction());
    key(Qt::Key_Down);
    QMenu* kinds = control<QMenu>("mQuestions");
    ASSERT_TRUE(QTest::qWaitFor([kinds] { return kinds->isVisible(); }, 1000)) << "Down opened no menu Froën";
    EXPECT_EQ(kinds->activeAction(), control<QAction>("mQuestions1"));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([kinds] { return !kinds->isVisible(); }, 1000)) << "Return left Froën open";
    EXPECT_EQ(control<QLabel>("Title")->text(), "D'Flëss zu Lëtzebuerg: Mündung (Uertschaft)");
    EXPECT_TRUE(control<QAction>("mQuestions4")->isChecked());
    EXPECT_FALSE(control<QAction>("mQuestions5")->isChecked());
    EXPECT_EQ(focused(), control<QComboBox>("cbAnswer"));

    // Right from the last menu wraps to the first; Escape closes the open menu and then leaves the bar.
    tapAlt();
    key(Qt::Key_Left);
    EXPECT_EQ(selectedMenu(), control<QMenu>("mAnswers")->menuAction());
    key(Qt::Key_Return);
    QMenu* modes = control<QMenu>("mAnswers");
    ASSERT_TRUE(QTest::qWaitFor([modes] { return modes->isVisible(); }, 1000))
        << "Return opened no menu Äntwerten";
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([modes] { return !modes->isVisible(); }, 1000))
        << "Escape left Äntwerten open";
    key(Qt::Key_Escape);
    EXPECT_EQ(selectedMenu(), nullptr);
    EXPECT_EQ(focused(), control<QComboBox>("cbAnswer"));
    EXPECT_TRUE(control<QAction>("mAnswers1")->isChecked());
}

// In mid-quiz the keys of "Froën › Quell (Uertschaft)" stop on the greyed entry: nothing opens, and neither
// "Zoumaachen" nor "Neie Quiz" of the menu beside it is chosen.
TEST_F(Keyboard, ArrowsStopOnAGreyedEntryOfTheMenuBar) {
    clickButton();
    const QString river = text("edRiver");
    ASSERT_EQ(buttonCaption(), "Äntwert");
    QAction* kinds = control<QMenu>("mQuestions")->menuAction();
    key(Qt::Key_F10);
    key(Qt::Key_Right);
    EXPECT_EQ(selectedMenu(), kinds);
    EXPECT_EQ(highlightedEntries(), std::vector<QString>{"mQuestions"})
        << "the greyed entry is not highlighted";
    for (const Qt::Key pressed : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        key(pressed);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened on key " << pressed;
        EXPECT_EQ(selectedMenu(), kinds) << "after key " << pressed;
    }
    EXPECT_TRUE(window->isVisible()) << "the keys closed the window";
    EXPECT_EQ(buttonCaption(), "Äntwert");
    EXPECT_EQ(text("edRiver"), river);
    EXPECT_EQ(text("edQuestion"), "1");

    // Past the greyed entries the arrows reach "Quiz" again, which opens.
    key(Qt::Key_Right);
    EXPECT_EQ(selectedMenu(), control<QMenu>("mAnswers")->menuAction());
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    QMenu* quiz = control<QMenu>("mQuiz");
    EXPECT_TRUE(QTest::qWaitFor([quiz] { return quiz->isVisible(); }, 1000)) << "Down opened no menu Quiz";
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    EXPECT_EQ(buttonCaption(), "Äntwert");
}

TEST_F(Keyboard, AltWithALetterTypesNothingWhileAltGrStillTypes) {
    struct Typed {
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool types;
    };
    const Typed table[] = {
        {"q", Qt::AltModifier, false},
        {"F", Qt::AltModifier | Qt::ShiftModifier, false},
        // X11 reports AltGr as no modifier or as a group switch, Windows as Ctrl+Alt.
        {"@", Qt::NoModifier, true},
        {"€", Qt::GroupSwitchModifier, true},
        {"@", Qt::ControlModifier | Qt::AltModifier, true},
        {"s", Qt::NoModifier, true},
    };
    QString expected;
    for (const Typed& typed : table) {
        const auto keyCode = Qt::Key(typed.text.at(0).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, focused(), keyCode, typed.text, typed.modifiers);
        QTest::sendKeyEvent(QTest::Release, focused(), keyCode, typed.text, typed.modifiers);
        if (typed.types)
            expected += typed.text;
        EXPECT_EQ(answerText(), expected) << typed.text.toStdString() << " with " << int(typed.modifiers);
    }
}

// Alt is dropped only with keys that type: with an arrow it still works the answer box.
TEST_F(Keyboard, AltDownOpensTheAnswerList) {
    chooseMenuItem("mQuestions", "mQuestions4");
    QAbstractItemView* list = control<QComboBox>("cbAnswer")->view();
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 1000)) << "Alt+Down opened no list";
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 1000)) << "Escape left the list open";
    EXPECT_EQ(answerText(), "");
}

TEST_F(Keyboard, EnterReturnOrSpaceOnTheFocusedButtonPressesIt) {
    auto* button = control<QPushButton>("bButton");
    button->setFocus();
    const std::pair<Qt::Key, QString> presses[] = {
        {Qt::Key_Return, "Äntwert"}, {Qt::Key_Enter, "Nächst Fro"}, {Qt::Key_Space, "Äntwert"}};
    for (const auto& [pressed, caption] : presses) {
        key(pressed);
        EXPECT_EQ(buttonCaption(), caption) << int(pressed);
    }
    EXPECT_EQ(text("edQuestion"), "2");
}

TEST_F(Keyboard, AHeldKeyPressesTheFocusedButtonOnceAndANewStrokeAgain) {
    control<QPushButton>("bButton")->setFocus();
    const std::pair<Qt::Key, QString> keys[] = {
        {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Space, " "}};
    int asked = 0;
    for (const bool marked : {true, false}) {
        for (const auto& [held, typed] : keys) {
            SCOPED_TRACE(std::to_string(held) + (marked ? ", repeats marked" : ", repeats unmarked"));
            hold(held, typed, 5, marked);
            ++asked;
            EXPECT_EQ(buttonCaption(), "Äntwert");
            EXPECT_EQ(text("edQuestion"), QString::number(asked));
            hold(held, typed, 0, marked);
            EXPECT_EQ(buttonCaption(), "Nächst Fro");
            EXPECT_EQ(text("edQuestion"), QString::number(asked));
        }
    }
}

// Key events that the window system did not send carry no time, a release's as well as a press's.
TEST_F(Keyboard, TwoStrokesAtTheTimeOfTheirReleasesAreTwoPresses) {
    control<QPushButton>("bButton")->setFocus();
    time = 0;
    for (const QString caption : {"Äntwert", "Nächst Fro"}) {
        sendKey(QEvent::KeyPress, Qt::Key_Return, "\r", false);
        sendKey(QEvent::KeyRelease, Qt::Key_Return, "\r", false);
        EXPECT_EQ(buttonCaption(), caption);
    }
    EXPECT_EQ(text("edQuestion"), "1");
}

// The fifteenth answer opens the end-of-quiz box while Enter is still held: its repeats go to the box.
TEST_F(Keyboard, AKeyHeldSinceBeforeTheEndOfQuizBoxOpenedLeavesItOpenUntilANewStroke) {
    auto* button = control<QPushButton>("bButton");
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        if (!marked) {
            // The offscreen platform gives the window back no activation when a box closes.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            chooseMenuItem("mQuiz", "mQuizNew");
        }
        button->setFocus();
        for (int press = 1; press < 30; ++press)
            hold(Qt::Key_Return, "\r", 0, false);
        ASSERT_EQ(text("edQuestion"), "15");
        ASSERT_EQ(buttonCaption(), "Äntwert");
        bool openAfterTheHeldKey = false;
        bool closedByANewStroke = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Keys go where the focus is, which moves into the box once it is active.
            if (box == nullptr ||
                !QTest::qWaitFor([this, box] { return focused()->window() == box; }, 2000)) {
                ADD_FAILURE() << "no box took the focus at the last answer";
                return;
            }
            repeatAndRelease(Qt::Key_Return, "\r", 5, marked);
            openAfterTheHeldKey = box->isVisible();
            hold(Qt::Key_Return, "\r", 0, false);
            closedByANewStroke = !box->isVisible();
            // A box left open would hold the test until the ctest timeout.
            if (box->isVisible())
                box->done(QMessageBox::Ok);
        });
        sendKey(QEvent::KeyPress, Qt::Key_Return, "\r", false);
        EXPECT_TRUE(openAfterTheHeldKey) << "the held key's repeats closed the box";
        EXPECT_TRUE(closedByANewStroke) << "a new stroke of Return left the box open";
        EXPECT_EQ(buttonCaption(), "Fäerdech");
    }
}
