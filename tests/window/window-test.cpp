// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real quiz window on the offscreen platform, driven by mouse and keys.
#include "tests/window/quiz-window.h"

#include "data/vocabulary.h"
#include "quiz/question-kinds.h"
#include "tests/support/river-files.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <set>

namespace {

// The five question kinds come first, then the two answer modes. ticks() writes one digit per
// entry in this order, and WholeQuiz finds the item of a kind at TickedItems[kind - 1], so a new
// entry must not shift the kinds.
const char* const TickedItems[] = {"mQuestions1", "mQuestions2", "mQuestions3", "mQuestions4",
                                   "mQuestions5", "mAnswers1",   "mAnswers2"};

// A string_view need not end in a null character, so its length is passed along. The tables hold
// UTF-8, which the umlauts need decoded.
QString fromTable(std::string_view entry) {
    return QString::fromUtf8(entry.data(), qsizetype(entry.size()));
}

// Entries are read from index 1 up to and including count, so entry 0 is left out and the table
// needs at least count + 1 entries.
template <typename Table> QStringList tableEntries(const Table& table, int count) {
    QStringList entries;
    for (int index = 1; index <= count; ++index)
        entries << fromTable(table[index]);
    return entries;
}

// The kind, 1 to 5, is the index into the titles as it stands, without subtracting one.
QString titleOf(int kind) {
    return "D'Flëss zu Lëtzebuerg: " + fromTable(tavrino::QuizTitles[kind]);
}

// The text colours of a wrong and a right judgement, compared exactly.
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);

} // namespace

// Adds readings of the window's state to the fixture. Each looks its control up by object name at
// the moment of the call, so it shows what the window holds then, not an earlier copy.
class QuizWindowTest : public QuizWindow {
protected:
    // The ticks of the seven items, "1" for ticked, in menu order.
    QString ticks() const {
        // After start-up this gives "0000110": kind 5 and the first answer mode are ticked.
        QString shown;
        for (const char* item : TickedItems)
            shown += control<QAction>(item)->isChecked() ? '1' : '0';
        return shown;
    }
    // Reads the entries of the list only. Text typed into the box is not among them and is read
    // with answerText().
    QStringList answerList() const {
        QStringList entries;
        auto* answers = control<QComboBox>("cbAnswer");
        for (int row = 0; row < answers->count(); ++row)
            entries << answers->itemText(row);
        return entries;
    }
    // Takes the colour from the field's own palette, so a colour the quiz has set on the field
    // shows here.
    QColor textColor(const char* lineEdit) const {
        return control<QLineEdit>(lineEdit)->palette().color(QPalette::Text);
    }
    // The application's colour for this class of widget, whatever was set on the field itself.
    // When it equals textColor(), the field shows its normal colour.
    QColor defaultTextColor(const char* lineEdit) const {
        return QApplication::palette(control<QLineEdit>(lineEdit)).color(QPalette::Text);
    }
};

TEST_F(QuizWindowTest, WindowHasItsCaptionPlaceClientAreaAndFrame) {
    EXPECT_EQ(window->objectName(), "fTavrino");
    EXPECT_EQ(window->windowTitle(), "D'Flëss zu Lëtzebuerg");
    // The position is that of the frame, while the size below is that of the area under the menu
    // bar, without frame or menu.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(262, 146));
    QWidget* client = window->centralWidget();
    EXPECT_EQ(client->size(), QSize(582, 275));
    // QRect::bottom() is the last row inside the rectangle, so the first row below the menu bar is
    // one further.
    EXPECT_EQ(client->y(), window->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(window->menuBar()->objectName(), "mTavrino");

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes would fix the size of the window. The missing maximise
    // button alone does not.
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the window must stay sizeable";
}

TEST_F(QuizWindowTest, ResizingMovesAndStretchesNoControl) {
    // Only direct children count, as the answer box has inner widgets of its own, its line edit
    // for one, which it may lay out as it likes.
    const QList<QWidget*> controls =
        window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 14);
    std::vector<QRect> before;
    for (QWidget* widget : controls)
        before.push_back(widget->geometry());
    // One size is larger than the start size of 582 x 275 and one smaller, so that both stretching
    // and squeezing would show. At 300 pixels wide the button, at x = 488, lies outside the window
    // and must still keep its place.
    for (QSize size : {QSize(900, 600), QSize(300, 150)}) {
        window->resize(size);
        // Lets pending resize and layout events run first. Without this the geometries could be
        // compared before anything had a chance to move them.
        QTest::qWait(20);
        for (qsizetype at = 0; at < controls.size(); ++at)
            EXPECT_EQ(controls[at]->geometry(), before[size_t(at)])
                << controls[at]->objectName().toStdString();
    }
}

// However a window manager maximises the window, it returns to its size, and its controls stay.
TEST_F(QuizWindowTest, AMaximisedWindowReturnsToItsSize) {
    // Size and button place are noted before maximising, as they are what the window has to come
    // back to.
    const QSize size = window->size();
    const QRect button = control<QWidget>("bButton")->geometry();
    window->showMaximized();
    // The window leaves the maximised state through events, so the test polls for up to two
    // seconds instead of looking once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isMaximized(); }, 2000))
        << "the window stays maximised";
    // The state can change before the size does, so the size gets a wait of its own.
    EXPECT_TRUE(QTest::qWaitFor([this, size] { return window->size() == size; }, 2000))
        << "the window is " << window->width() << "x" << window->height();
    EXPECT_EQ(control<QWidget>("bButton")->geometry(), button);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(QuizWindowTest, ControlsHaveTheirKindPlaceAndSizeInCreationOrder) {
    struct Placed {
        const char* name;
        const char* kind;
        QRect geometry;
    };
    // Places are relative to the client area. The order of the rows counts too: Qt lists children
    // in the order they were created, and row n is compared with child n.
    const Placed table[] = {
        {"Title", "QLabel", {15, 10, 568, 41}},         {"Label1", "QLabel", {189, 84, 31, 17}},
        {"edRiver", "QLineEdit", {256, 80, 144, 25}},   {"edQuiz", "QLabel", {189, 132, 60, 17}},
        {"cbAnswer", "QComboBox", {256, 128, 144, 28}}, {"Image1", "QLabel", {14, 80, 127, 76}},
        {"edEval", "QLineEdit", {189, 176, 211, 25}},   {"Label2", "QLabel", {448, 84, 20, 17}},
        {"edQuestion", "QLineEdit", {504, 80, 64, 25}}, {"Label3", "QLabel", {448, 132, 46, 17}},
        {"edCorrect", "QLineEdit", {504, 128, 64, 25}}, {"Label4", "QLabel", {448, 180, 48, 17}},
        {"edSuccess", "QLineEdit", {504, 176, 64, 25}}, {"bButton", "QPushButton", {488, 232, 81, 30}},
    };
    const QList<QWidget*> created =
        window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Stops the test on a different count, since the loop below would otherwise index past the end
    // of the shorter list.
    ASSERT_EQ(created.size(), std::size(table));
    for (size_t at = 0; at < std::size(table); ++at) {
        const Placed& expected = table[at];
        SCOPED_TRACE(expected.name);
        QWidget* widget = created[qsizetype(at)];
        EXPECT_EQ(widget->objectName(), expected.name);
        // This compares the exact class name, so a subclass with its own meta-object fails here,
        // where qobject_cast would accept it.
        EXPECT_STREQ(widget->metaObject()->className(), expected.kind);
        auto* label = qobject_cast<QLabel*>(widget);
        // A buddy marks a label that belongs to a field. A label without one is compared in full,
        // like the other controls.
        if (label != nullptr && label->buddy() != nullptr) {
            // Labels beside a field keep their left edge and fit their text.
            EXPECT_EQ(widget->pos(), expected.geometry.topLeft());
            EXPECT_EQ(widget->height(), expected.geometry.height());
            // The width in the table is not used for these labels, as the width of the text
            // depends on the font that is installed.
            EXPECT_EQ(widget->width(), label->sizeHint().width());
        } else {
            EXPECT_EQ(widget->geometry(), expected.geometry);
        }
    }
}

TEST_F(QuizWindowTest, FontsAreInPixelsWithTheirWeight) {
    struct Lettering {
        const char* name;
        int pixels;
        bool bold;
    };
    const Lettering table[] = {
        {"Title", 23, true},     {"Label1", 13, true},     {"edRiver", 13, false}, {"edQuiz", 13, true},
        {"cbAnswer", 13, false}, {"edEval", 13, false},    {"Label2", 13, true},   {"edQuestion", 13, false},
        {"Label3", 13, true},    {"edCorrect", 13, false}, {"Label4", 13, true},   {"edSuccess", 13, false},
    };
    for (const Lettering& expected : table) {
        SCOPED_TRACE(expected.name);
        const QFont font = control<QWidget>(expected.name)->font();
        // pixelSize() is -1 for a font set in points, so this also fails when a size is given in
        // the wrong unit.
        EXPECT_EQ(font.pixelSize(), expected.pixels);
        EXPECT_EQ(font.bold(), expected.bold);
    }
    // The button has no lettering of its own and follows the window's font.
    EXPECT_EQ(control<QPushButton>("bButton")->font(), window->font());
}

TEST_F(QuizWindowTest, FieldsAreReadOnlyWindowColouredAndNeverFocused) {
    struct Field {
        const char* name;
        Qt::Alignment horizontal;
    };
    const Field table[] = {{"edRiver", Qt::AlignLeft},
                           {"edEval", Qt::AlignLeft},
                           {"edQuestion", Qt::AlignRight},
                           {"edCorrect", Qt::AlignRight},
                           {"edSuccess", Qt::AlignRight}};
    for (const Field& expected : table) {
        SCOPED_TRACE(expected.name);
        auto* field = control<QLineEdit>(expected.name);
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        // The alignment also carries vertical bits, which the mask takes out before the
        // comparison.
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, expected.horizontal);
        // The field's background equals the window's, which sets it apart from the answer box,
        // checked below to keep the normal background of an input field.
        EXPECT_EQ(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
        EXPECT_EQ(field->text(), "");
    }
    auto* answers = control<QComboBox>("cbAnswer");
    EXPECT_EQ(answers->palette().color(QPalette::Base), QApplication::palette(answers).color(QPalette::Base));
}

TEST_F(QuizWindowTest, TextsAfterStartUpAreThoseOfKindFive) {
    EXPECT_EQ(control<QLabel>("Title")->text(), titleOf(5));
    EXPECT_EQ(control<QLabel>("Title")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // edQuiz is a label, not an edit field. It names what is asked for, here the mouth of the
    // river.
    EXPECT_EQ(control<QLabel>("edQuiz")->text(), "Mündung");
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Floss");
    EXPECT_EQ(control<QLabel>("Label2")->text(), "Fro");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "Richteg");
    EXPECT_EQ(control<QLabel>("Label4")->text(), "Erfolleg");
    EXPECT_EQ(buttonCaption(), "Start");
    EXPECT_EQ(answerList(), tableEntries(tavrino::Rivers, 17));
    EXPECT_EQ(answerText(), "");
    // QComboBox makes the first entry added to an empty box the current one by itself. An index of
    // -1 and an empty text after filling show that this does not happen here.
    EXPECT_EQ(control<QComboBox>("cbAnswer")->currentIndex(), -1);
}

TEST_F(QuizWindowTest, AnswerBoxAndButtonBehaveAsTheQuizNeeds) {
    auto* answers = control<QComboBox>("cbAnswer");
    EXPECT_TRUE(answers->isEditable());
    // An editable QComboBox comes with a completer, which would extend a typed beginning to a
    // whole entry and so give answers away. It has to be taken out expressly.
    EXPECT_EQ(answers->completer(), nullptr);
    // By default Enter adds the typed text to the list of an editable box.
    EXPECT_EQ(answers->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(answers->maxVisibleItems(), 8);
    auto* button = control<QPushButton>("bButton");
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

TEST_F(QuizWindowTest, FlagIsTheJpegFromTheResources) {
    const QPixmap flag = control<QLabel>("Image1")->pixmap();
    ASSERT_FALSE(flag.isNull());
    // The picture is exactly as large as its label, so it is shown without scaling.
    EXPECT_EQ(flag.size(), QSize(127, 76));
    EXPECT_FALSE(control<QLabel>("Image1")->hasScaledContents());
    const QImage bands = flag.toImage();
    // JPEG blurs colours a little; each band only has to be clearly its colour.
    const QColor top = bands.pixelColor(63, 10), middle = bands.pixelColor(63, 38),
                 bottom = bands.pixelColor(63, 65);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 100);
    EXPECT_GT(middle.lightness(), 240);
    EXPECT_GT(bottom.blue(), 180);
    EXPECT_LT(bottom.red(), 100);
}

TEST_F(QuizWindowTest, FocusStartsInTheAnswerBoxAndTabAlternatesWithTheButton) {
    auto* answers = control<QComboBox>("cbAnswer");
    auto* button = control<QPushButton>("bButton");
    EXPECT_TRUE(answers->hasFocus());
    // The keys go to whichever widget has the focus, not to the box by name, so the test fails if
    // the focus starts elsewhere.
    QTest::keyClicks(QApplication::focusWidget(), "Sauer");
    EXPECT_EQ(answerText(), "Sauer");

    // Two steps forward, then two back. The display fields take no focus, so the answer box and
    // the button are the only stops and each step lands on the other one.
    const std::pair<Qt::KeyboardModifiers, QWidget*> steps[] = {{Qt::NoModifier, button},
                                                                {Qt::NoModifier, answers},
                                                                {Qt::ShiftModifier, button},
                                                                {Qt::ShiftModifier, answers}};
    for (const auto& [modifiers, next] : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        EXPECT_TRUE(next->hasFocus())
            << next->objectName().toStdString() << " after Tab with " << int(modifiers);
    }
}

TEST_F(QuizWindowTest, MenuTreeHasItsItemsCaptionsAndStartTicks) {
    const std::pair<const char*, QStringList> menus[] = {
        {"mQuiz", {"mQuizNew", "mQuizExit"}},
        {"mQuestions", {"mQuestions1", "mQuestions2", "mQuestions3", "mQuestions4", "mQuestions5"}},
        {"mAnswers", {"mAnswers1", "mAnswers2"}}};
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    const QStringList titles = {"Quiz", "Froën", "Äntwerten"};
    const QStringList captions = {"Neie Quiz",          "Zoumaachen",     "Quell (Land)",
                                  "Quell (Uertschaft)", "Mündung (Land)", "Mündung (Uertschaft)",
                                  "Mündung (Floss)",    "Auswielen",      "Aginn"};
    // Runs on across the menus, as captions is one flat list: two entries for the first menu, five
    // for the second, two for the third.
    qsizetype caption = 0;
    for (qsizetype at = 0; at < bar.size(); ++at) {
        QMenu* menu = control<QMenu>(menus[at].first);
        EXPECT_EQ(bar[at], menu->menuAction());
        EXPECT_EQ(menu->title(), titles[at]);
        QStringList items;
        for (QAction* item : menu->actions()) {
            items << item->objectName();
            EXPECT_EQ(item->text(), captions[caption++]);
            EXPECT_TRUE(item->shortcut().isEmpty());
            EXPECT_TRUE(item->isEnabled());
            EXPECT_FALSE(item->isSeparator());
            // Without an action group Qt does not untick the other items when one is chosen, so
            // the handlers have to keep exactly one kind and one mode ticked.
            EXPECT_EQ(item->actionGroup(), nullptr);
        }
        EXPECT_EQ(items, menus[at].second);
    }
    EXPECT_FALSE(control<QAction>("mQuizNew")->isCheckable());
    EXPECT_FALSE(control<QAction>("mQuizExit")->isCheckable());
    for (const char* item : TickedItems)
        EXPECT_TRUE(control<QAction>(item)->isCheckable()) << item;
    EXPECT_EQ(ticks(), "0000110");
}

TEST_F(QuizWindowTest, EveryBindingIsMadeWhenTheWindowIsBuilt) {
    // Qt reports a failed connection only as a warning at run time, so the warnings gathered
    // during construction are searched for it. Warnings about other things do not fail this test.
    EXPECT_TRUE(constructionWarnings.filter("QObject::connect").isEmpty())
        << constructionWarnings.join('\n').toStdString();
}

TEST_F(QuizWindowTest, EveryBindingFiresFromARealClickOrTrigger) {
    clickButton();
    EXPECT_EQ(buttonCaption(), "Äntwert");
    EXPECT_EQ(text("edQuestion"), "1");

    // The new quiz is needed for the steps below as well: the kind and mode menus are grey while a
    // quiz runs.
    chooseMenuItem("mQuiz", "mQuizNew");
    EXPECT_EQ(buttonCaption(), "Start");
    EXPECT_EQ(text("edQuestion"), "");

    const char* const kinds[] = {"mQuestions1", "mQuestions2", "mQuestions3", "mQuestions4", "mQuestions5"};
    for (int kind = 1; kind <= 5; ++kind) {
        // Kind 5 is installed at start; another kind first lets its own item show that it fires.
        if (kind == 5)
            chooseMenuItem("mQuestions", "mQuestions1");
        chooseMenuItem("mQuestions", kinds[kind - 1]);
        EXPECT_EQ(control<QLabel>("Title")->text(), titleOf(kind));
    }

    chooseMenuItem("mAnswers", "mAnswers2");
    EXPECT_EQ(answerCount(), 0);
    // The loop ended on kind 5, so going back to the first mode fills the list with the 17 rivers
    // again.
    chooseMenuItem("mAnswers", "mAnswers1");
    EXPECT_EQ(answerCount(), 17);

    // Comes last, as it closes the window the other steps need.
    chooseMenuItem("mQuiz", "mQuizExit");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QuizWindowTest, OnlyTheHandlersChangeTicks) {
    // The text serves as a witness: clearing the list also empties the typed text, so "Al"
    // surviving the choice below shows that the list was not built anew.
    typeAnswer("Al");
    chooseMenuItem("mQuestions", "mQuestions5");
    EXPECT_EQ(ticks(), "0000110") << "choosing the ticked kind changes nothing";
    EXPECT_EQ(answerText(), "Al");
    EXPECT_EQ(answerCount(), 17);

    chooseMenuItem("mQuestions", "mQuestions2");
    // The tick moves from the fifth kind to the second, while the mode's tick stays where it was.
    EXPECT_EQ(ticks(), "0100010");
    EXPECT_EQ(answerList(), tableEntries(tavrino::Places, 28));

    chooseMenuItem("mAnswers", "mAnswers1");
    EXPECT_EQ(ticks(), "0100010") << "choosing the ticked mode changes nothing";
    chooseMenuItem("mAnswers", "mAnswers2");
    EXPECT_EQ(ticks(), "0100001");
    // Choosing the ticked mode, and below the ticked kind, must not untick it, as a checkable
    // action left to itself would on a second choice.
    chooseMenuItem("mAnswers", "mAnswers2");
    EXPECT_EQ(ticks(), "0100001");
    chooseMenuItem("mQuestions", "mQuestions2");
    EXPECT_EQ(ticks(), "0100001");
}

TEST_F(QuizWindowTest, TypedTextIsReadBackExactlyWithoutCompletion) {
    // "musel" would betray a corrected capital, and "Sauer " with its space at the end would
    // betray trimming.
    for (const QString typed : {"Al", "At", "wi", "Wäiss", "musel", "Sauer ", "Schwaarz"}) {
        typeAnswer(typed);
        EXPECT_EQ(answerText(), typed);
    }
}

TEST_F(QuizWindowTest, EnterInTheAnswerBoxNeitherAddsToTheListNorPressesTheButton) {
    for (const QString typed : {"Zz", "Musel"}) {
        typeAnswer(typed);
        // Return is the main key and Enter the one on the number pad. Qt gives them different
        // codes, so both are pressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(answerCount(), 17);
        EXPECT_EQ(answerText(), typed);
        EXPECT_EQ(buttonCaption(), "Start");
    }
    // The same again with a question open, where pressing the button would judge the answer: the
    // caption would change and the judgement field would fill.
    clickButton();
    typeAnswer("Zz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(buttonCaption(), "Äntwert");
    EXPECT_EQ(text("edEval"), "");
}

TEST_F(QuizWindowTest, ClearingTheListEmptiesTheTypedTextAndFillingItKeepsIt) {
    typeAnswer("Al");
    // Changing the kind clears the list and fills it again, and the clearing takes the typed text
    // with it.
    chooseMenuItem("mQuestions", "mQuestions4");
    EXPECT_EQ(answerList(), tableEntries(tavrino::Places, 28));
    EXPECT_EQ(answerText(), "");

    typeAnswer("Al");
    chooseMenuItem("mAnswers", "mAnswers2");
    EXPECT_EQ(answerCount(), 0);
    EXPECT_EQ(answerText(), "");

    // Filling changes neither the current entry nor the text on the way, which a screen reader would hear as
    // a change of the box for each entry.
    typeAnswer("Al");
    auto* answers = control<QComboBox>("cbAnswer");
    // The spies are attached only after the list was cleared and "Al" typed, so that they count
    // nothing but what filling causes.
    QSignalSpy indexChanges(answers, &QComboBox::currentIndexChanged);
    QSignalSpy textChanges(answers->lineEdit(), &QLineEdit::textChanged);
    // The list is empty at this point, which makes the first call the critical one: here QComboBox
    // would by itself make the new entry current and put its text in the box.
    window->AddAnswer("Atert");
    window->AddAnswer("Äisch");
    EXPECT_EQ(answerText(), "Al");
    EXPECT_EQ(answerList(), QStringList({"Atert", "Äisch"}));
    EXPECT_EQ(answers->currentIndex(), -1);
    EXPECT_EQ(indexChanges.count(), 0);
    EXPECT_EQ(textChanges.count(), 0);
}

TEST_F(QuizWindowTest, DropDownShowsEightRowsInTableOrder) {
    chooseMenuItem("mQuestions", "mQuestions4");
    auto* answers = control<QComboBox>("cbAnswer");
    // Six pixels from the right edge lies the arrow. In an editable box a click further left would
    // go to the text instead.
    QTest::mouseClick(answers, Qt::LeftButton, {}, QPoint(answers->width() - 6, answers->height() / 2));
    QAbstractItemView* list = answers->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 1000)) << "the drop-down did not open";
    // Counts only rows that lie wholly within the visible part, so a ninth row cut off at the edge
    // is not counted. Kind 4 has 28 entries, so the list must scroll.
    int whole = 0;
    for (int row = 0; row < answers->count(); ++row)
        whole += list->viewport()->rect().contains(list->visualRect(answers->model()->index(row, 0))) ? 1 : 0;
    EXPECT_EQ(whole, 8);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // Closes the list again, so that the choice below starts from a closed box.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 1000))
        << "Escape left the drop-down open";

    pickAnswer("Waasserbëlleg");
    EXPECT_EQ(answerText(), "Waasserbëlleg");
}

TEST_F(QuizWindowTest, JudgementColoursHoldUntilTheNextJudgement) {
    // A normal text colour unlike any the quiz sets, so the default cannot pass for black by chance.
    const QPalette original = QApplication::palette();
    QPalette normal = original;
    normal.setColor(QPalette::Text, QColor(10, 20, 30));
    QApplication::setPalette(normal);
    // The palette belongs to the whole application. The guard puts it back however the test ends,
    // or later tests in the same process would run with this colour.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });

    clickButton();
    typeAnswer("Zz");
    clickButton();
    EXPECT_EQ(text("edEval"), "Falsch! Richteg = " + expectedAnswer(5));
    EXPECT_EQ(textColor("edEval"), Red);
    // The count of right answers stays empty, not "0", until there is a right one, while the rate
    // shows "0 %" at once.
    EXPECT_EQ(text("edCorrect"), "");
    EXPECT_EQ(text("edSuccess"), "0 %");
    EXPECT_EQ(textColor("edSuccess"), Red);

    clickButton();
    pickAnswer(expectedAnswer(5));
    clickButton();
    EXPECT_EQ(text("edEval"), "Richteg!");
    EXPECT_EQ(textColor("edEval"), Lime);
    EXPECT_EQ(text("edCorrect"), "1");
    // One right out of two. At 50 % the rate is back in the normal colour, after the red of 0 %.
    EXPECT_EQ(text("edSuccess"), "50 %");
    EXPECT_EQ(textColor("edSuccess"), QColor(10, 20, 30));

    chooseMenuItem("mQuiz", "mQuizNew");
    EXPECT_EQ(text("edEval"), "");
    // A new quiz empties the field but leaves its colour, so green stays until the wrong answer
    // below turns it red.
    EXPECT_EQ(textColor("edEval"), Lime);
    clickButton();
    typeAnswer("Zz");
    clickButton();
    EXPECT_EQ(textColor("edEval"), Red);
}

TEST_F(QuizWindowTest, KindAndModeMenusAreGreyFromStartUntilNewQuiz) {
    clickButton();
    EXPECT_FALSE(control<QMenu>("mQuestions")->menuAction()->isEnabled());
    EXPECT_FALSE(control<QMenu>("mAnswers")->menuAction()->isEnabled());
    // A greyed entry opens nothing; a menu that opens does so within milliseconds.
    EXPECT_FALSE(openMenu("mQuestions", 200));
    EXPECT_FALSE(openMenu("mAnswers", 200));
    for (const char* item : TickedItems)
        EXPECT_FALSE(control<QAction>(item)->isEnabled()) << item;

    // The first click judges the empty answer, the second opens the next question. The menus stay
    // grey through both.
    clickButton();
    clickButton();
    EXPECT_FALSE(control<QMenu>("mQuestions")->menuAction()->isEnabled());
    chooseMenuItem("mQuiz", "mQuizNew");
    EXPECT_TRUE(control<QMenu>("mQuestions")->menuAction()->isEnabled());
    EXPECT_TRUE(control<QMenu>("mAnswers")->menuAction()->isEnabled());
    EXPECT_EQ(ticks(), "0000110");
    chooseMenuItem("mQuestions", "mQuestions3");
    EXPECT_EQ(ticks(), "0010010");
}

// One run of the whole quiz: the kind, 1 to 5, and whether answers are typed, which is the second
// answer mode, or picked from the list.
struct Play {
    int kind;
    bool typing;
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter in a
// failure. Without it the bytes of the struct would be printed.
void PrintTo(const Play& play, std::ostream* out) {
    *out << "kind " << play.kind << (play.typing ? ", typed" : ", chosen");
}

class WholeQuiz : public QuizWindowTest, public ::testing::WithParamInterface<Play> {};

// Fifteen questions, every third answered wrong: 10 of 15 right.
TEST_P(WholeQuiz, IsPlayedThroughTheRealControls) {
    const auto [kind, typing] = GetParam();
    // Kind 5 and the first mode are already set at start, so only a different choice goes through
    // the menus.
    if (kind != 5)
        chooseMenuItem("mQuestions", TickedItems[kind - 1]);
    if (typing)
        chooseMenuItem("mAnswers", "mAnswers2");
    // Typing leaves the list empty. Otherwise kind 5 offers 17 rivers, the odd kinds 1 and 3 offer
    // 4 countries, and the even kinds 2 and 4 offer 28 places.
    EXPECT_EQ(answerCount(), typing ? 0 : (kind == 5 ? 17 : (kind % 2 == 1 ? 4 : 28)));

    // A set keeps a repeated river once, so its size of 15 at the end proves that no river was
    // asked twice.
    std::set<QString> asked;
    int boxes = 0;
    for (int question = 1; question <= 15; ++question) {
        SCOPED_TRACE(question);
        clickButton();
        ASSERT_EQ(buttonCaption(), "Äntwert");
        EXPECT_EQ(text("edQuestion"), QString::number(question));
        asked.insert(text("edRiver"));

        const QString expected = expectedAnswer(kind);
        // Questions 3, 6, 9, 12 and 15 are answered wrong. The last question is one of them, so
        // the quiz ends on a red judgement.
        const bool right = question % 3 != 0;
        if (typing) {
            // A country may be answered by its first letter.
            const bool initial = right && (kind == 1 || kind == 3) && question % 2 == 0;
            // For kinds 1 and 3 the first letter alone is given at questions 2, 4, 8, 10 and 14,
            // and the full name at the other right ones. A wrong answer is the right one with an
            // "x" added.
            typeAnswer(right ? (initial ? expected.left(1) : expected) : expected + "x");
        } else {
            const QStringList entries = answerList();
            // A wrong pick is the entry after the right one, and the remainder wraps round at the
            // end: with 4 entries, index 3 leads to 0.
            pickAnswer(right ? expected : entries[(entries.indexOf(expected) + 1) % entries.size()]);
        }

        if (question < 15) {
            clickButton();
            EXPECT_EQ(buttonCaption(), "Nächst Fro");
        } else {
            // The last click opens a modal box, so it is made inside the helper, which runs the
            // checks on the box while it is open and returns how many boxes came.
            boxes = closingInformationBoxes([this] { clickButton(); },
                                            [this](QMessageBox* box) {
                                                EXPECT_TRUE(box->isModal());
                                                EXPECT_EQ(box->windowTitle(), "Tavrino");
                                                EXPECT_EQ(box->text(), "De Quiz ass elo fäerdech");
                                                EXPECT_EQ(box->icon(), QMessageBox::Information);
                                                EXPECT_EQ(box->buttons().size(), 1);
                                                EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
                                                // The caption changes to "Fäerdech" only once the
                                                // box is closed, while the rate is already up to
                                                // date.
                                                EXPECT_EQ(buttonCaption(), "Äntwert");
                                                // 10 of 15 is 66.666... %. The figure is cut after
                                                // two decimals, as rounding would give 66.67.
                                                EXPECT_EQ(text("edSuccess"), "66.66 %");
                                                // The box blocks the window: a click from the window
                                                // system on the button goes nowhere.
                                                auto* button = control<QPushButton>("bButton");
                                                // The window's handle takes positions in window
                                                // coordinates, so the centre of the button is mapped
                                                // to them first.
                                                QTest::mouseClick(
                                                    window->windowHandle(), Qt::LeftButton, {},
                                                    button->mapTo(window.get(), button->rect().center()));
                                                // Gives a click that did get through the time to
                                                // take effect, so that the check below would see it.
                                                QTest::qWait(20);
                                                EXPECT_EQ(buttonCaption(), "Äntwert");
                                            });
        }
        EXPECT_EQ(text("edEval"), right ? "Richteg!" : "Falsch! Richteg = " + expected);
        EXPECT_EQ(textColor("edEval"), right ? Lime : Red);
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(buttonCaption(), "Fäerdech");
    EXPECT_EQ(asked.size(), 15u);
    // The list has 17 rivers but the quiz has 15 questions: these two are not asked.
    EXPECT_EQ(asked.count("Meuse") + asked.count("Rhäin"), 0u);
    EXPECT_EQ(text("edQuestion"), "15");
    EXPECT_EQ(text("edCorrect"), "10");
    EXPECT_EQ(text("edSuccess"), "66.66 %");
    EXPECT_EQ(textColor("edSuccess"), defaultTextColor("edSuccess"));

    // Once the quiz is over the button does nothing more. Only a new quiz leads back to the start.
    clickButton();
    EXPECT_EQ(buttonCaption(), "Fäerdech");
    EXPECT_EQ(text("edCorrect"), "10");

    chooseMenuItem("mQuiz", "mQuizNew");
    EXPECT_EQ(buttonCaption(), "Start");
    for (const char* field : {"edRiver", "edEval", "edQuestion", "edCorrect", "edSuccess"})
        EXPECT_EQ(text(field), "") << field;
    EXPECT_EQ(answerText(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKindInBothModes, WholeQuiz,
                         ::testing::Values(Play{1, false}, Play{2, false}, Play{3, false}, Play{4, false},
                                           Play{5, false}, Play{1, true}, Play{2, true}, Play{3, true},
                                           Play{4, true}, Play{5, true}),
                         [](const ::testing::TestParamInfo<Play>& play) {
                             // Test names may hold only letters and digits here, so the text from
                             // PrintTo, with its spaces and comma, would not do. The result is,
                             // for example, "Kind3Typed".
                             return "Kind" + std::to_string(play.param.kind) +
                                    (play.param.typing ? "Typed" : "Chosen");
                         });

// Whatever route a menu item is chosen by while the end-of-quiz box is open, the accessibility bus say, its
// handler waits: after OK the quiz is over as it would be without.
TEST_F(QuizWindowTest, NoMenuItemRunsWhileTheEndOfQuizBoxIsOpen) {
    // Fourteen rounds of opening a question and judging an empty answer. The click after the loop
    // opens question 15, and the one inside the helper judges it and brings up the box.
    for (int question = 1; question < 15; ++question) {
        clickButton();
        clickButton();
    }
    clickButton();
    const int boxes = closingInformationBoxes(
        [this] { clickButton(); },
        [this](QMessageBox*) {
            for (const char* item : {"mQuizNew", "mQuizExit"}) {
                // trigger() reaches the action without opening a menu, which the modal box would
                // prevent. A handler run by mQuizExit would hide the window.
                control<QAction>(item)->trigger();
                EXPECT_TRUE(window->isVisible()) << item;
            }
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(control<QMenu>("mQuiz"));
            // A failing ASSERT leaves only this callback, not the test, so the checks after the
            // box still run.
            ASSERT_NE(menu, nullptr);
            QAccessibleInterface* item = menu->child(0);
            ASSERT_NE(item, nullptr);
            ASSERT_EQ(item->text(QAccessible::Name), "Neie Quiz");
            // The route an assistive program takes: it presses the first entry of the menu, "Neie
            // Quiz", through its accessible interface.
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(window->isVisible());
    // A new quiz run during the box, or held back and run after it, would show "Start" and an
    // empty question number here.
    EXPECT_EQ(buttonCaption(), "Fäerdech");
    EXPECT_EQ(text("edQuestion"), "15");
    // With the box gone the same item works again.
    chooseMenuItem("mQuiz", "mQuizNew");
    EXPECT_EQ(buttonCaption(), "Start");
    clickButton();
    EXPECT_EQ(buttonCaption(), "Äntwert");
    EXPECT_EQ(text("edQuestion"), "1");
}

// A value longer than a line edit holds by default, 32,767 characters, is matched whole. The judgement shows
// its start, as much as the field could ever show, and a screen reader hears what the field shows, so that
// neither costs more than the field does (bench/judge-bench).
class LongValue : public QuizWindowTest {
protected:
    static QString Value() { return QString(40000, 'w'); }
    // Every record's source place is the long value.
    std::string DataFile() const override {
        // All 15 records get the same place, so the right answer is known whichever river is
        // drawn.
        std::string file;
        for (int record = 1; record <= 15; ++record) {
            std::vector<std::string> lines = tavrino::testing::RecordLines(record);
            lines[1] = Value().toStdString();
            file += tavrino::testing::Join(lines);
        }
        return file;
    }
    // Returns the accessible name of the child whose role is Notification. Without such a child
    // the text is empty, and the comparison in the test fails.
    QString announced() const {
        for (QWidget* child : window->findChildren<QWidget*>())
            if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
                return child->accessibleName();
        return {};
    }
};

TEST_F(LongValue, IsMatchedWholeAndShownFromItsStartAsFarAsTheFieldCanShow) {
    // Kind 2 asks for the place of the source, which is the value made long, and the second mode
    // has it typed.
    chooseMenuItem("mQuestions", "mQuestions2");
    chooseMenuItem("mAnswers", "mAnswers2");
    QLineEdit* answer = control<QComboBox>("cbAnswer")->lineEdit();
    QLineEdit* judgement = control<QLineEdit>("edEval");
    // The wrong answer first, then the right one.
    for (const QString& typed : {Value() + "x", Value()}) {
        clickButton();
        // Pasted whole, as typing 40,000 letters would take long.
        answer->selectAll();
        // insert() replaces the selected text and cuts what goes beyond the field's maximum
        // length. The size is therefore checked next: a limit left at 32,767 would show there and
        // not as a puzzling wrong judgement.
        answer->insert(typed);
        EXPECT_EQ(answerText().size(), typed.size());
        clickButton();
        // Compared, not printed: a failure would print 40,000 letters.
        if (typed == Value()) {
            EXPECT_EQ(text("edEval"), "Richteg!");
            continue;
        }
        const QString shown = text("edEval");
        EXPECT_TRUE(shown.startsWith("Falsch! Richteg = www")) << shown.left(30).toStdString();
        // U+2026 is the ellipsis that ends a shortened judgement.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "the cut is not marked";
        // No narrowing shows a character in less than a pixel.
        EXPECT_GT(shown.size(), judgement->width() / 4) << "cut far shorter than the field can show";
        // With the field 211 pixels wide, the two bounds ask for 53 to 211 characters.
        EXPECT_LE(shown.size(), judgement->width()) << "more than the field can show";
        // The announcement opens with the shortened text the field shows, not with the full value,
        // and continues after a comma.
        EXPECT_TRUE(announced().startsWith(shown + ", ")) << announced().left(30).toStdString();
    }
}
