// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window gives a screen reader: its accessible names and relations, and the news of each press.

#include "tests/window/quiz-window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

using ScreenReaderTest = QuizWindow;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The objects that `object` is related to as `relation`, as the accessibility bus reports them.
std::vector<QObject*> related(QObject* object, QAccessible::Relation relation) {
    std::vector<QObject*> targets;
    for (const auto& [target, kind] : accessible(object)->relations(relation))
        targets.push_back(target->object());
    return targets;
}

TEST_F(ScreenReaderTest, FieldsAreLabelledThroughTheRelationAndNamedOnlyByTheirOwn) {
    const std::pair<const char*, const char*> labelled[] = {{"Label1", "edRiver"},
                                                            {"edQuiz", "cbAnswer"},
                                                            {"Label2", "edQuestion"},
                                                            {"Label3", "edCorrect"},
                                                            {"Label4", "edSuccess"}};
    for (const auto& [label, field] : labelled) {
        SCOPED_TRACE(field);
        EXPECT_EQ(related(control<QWidget>(field), QAccessible::Label),
                  std::vector<QObject*>{control<QLabel>(label)});
        EXPECT_EQ(related(control<QLabel>(label), QAccessible::Labelled),
                  std::vector<QObject*>{control<QWidget>(field)});
    }
    // A read-only field is read as its text alone, so an empty one as empty, not as its label.
    clickButton();
    clickButton();
    for (const char* field : {"edRiver", "edQuestion", "edCorrect", "edSuccess"}) {
        SCOPED_TRACE(field);
        QAccessibleInterface* read = accessible(control<QWidget>(field));
        EXPECT_EQ(read->text(QAccessible::Name), "");
        EXPECT_EQ(read->text(QAccessible::Value), text(field));
        ASSERT_NE(read->textInterface(), nullptr);
        EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), text(field));
        EXPECT_TRUE(read->state().readOnly);
    }
    EXPECT_EQ(text("edCorrect"), "");
    EXPECT_EQ(accessible(control<QWidget>("edEval"))->text(QAccessible::Name), "Bewäertung");
    EXPECT_FALSE(accessible(control<QWidget>("Image1"))->text(QAccessible::Name).isEmpty());
    // The answer box, which takes the focus, is named after its label, whatever the question kind.
    EXPECT_EQ(accessible(control<QWidget>("cbAnswer"))->text(QAccessible::Name), "Mündung");
    EXPECT_EQ(accessible(control<QWidget>("Title"))->text(QAccessible::Name),
              "D'Flëss zu Lëtzebuerg: Mündung (Floss)");

    chooseMenuItem("mQuiz", "mQuizNew");
    chooseMenuItem("mQuestions", "mQuestions1");
    EXPECT_EQ(accessible(control<QWidget>("cbAnswer"))->text(QAccessible::Name), "Quell");
    EXPECT_EQ(accessible(control<QWidget>("Title"))->text(QAccessible::Name),
              "D'Flëss zu Lëtzebuerg: Quell (Land)");
}

// What a screen reader reads with the window as it becomes active, and with "Where am I" on the button.
TEST_F(ScreenReaderTest, TheWindowAndTheButtonDescribeWhereTheQuizStands) {
    const auto description = [this](const char* name) {
        QWidget* widget = std::string(name) == "window" ? window.get() : control<QWidget>(name);
        return accessible(widget)->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description("window"), "D'Flëss zu Lëtzebuerg: Mündung (Floss), Start fänkt de Quiz un");
    EXPECT_EQ(description("bButton"), "");
    chooseMenuItem("mQuestions", "mQuestions1");
    EXPECT_EQ(description("window"), "D'Flëss zu Lëtzebuerg: Quell (Land), Start fänkt de Quiz un");

    clickButton();
    EXPECT_EQ(description("window"), "");
    EXPECT_EQ(description("bButton"), ("Floss " + text("edRiver") + ", Fro 1").toStdString());
    clickButton();
    EXPECT_EQ(description("bButton"), ("Floss " + text("edRiver") + ", Fro 1, Erfolleg 0 %").toStdString());
    clickButton();
    typeAnswer(expectedAnswer(1));
    clickButton();
    EXPECT_EQ(description("bButton"),
              ("Floss " + text("edRiver") + ", Fro 2, Richteg 1, Erfolleg 50 %").toStdString());

    chooseMenuItem("mQuiz", "mQuizNew");
    EXPECT_EQ(description("window"), "D'Flëss zu Lëtzebuerg: Quell (Land), Start fänkt de Quiz un");
    EXPECT_EQ(description("bButton"), "");
}

// A screen reader reads a field by pieces too: a word, a character.
TEST_F(ScreenReaderTest, AFieldGivesJustTheRangeOfCharactersAskedFor) {
    clickButton();
    clickButton();
    ASSERT_TRUE(text("edEval").startsWith("Falsch! Richteg = ")) << text("edEval").toStdString();
    QAccessibleTextInterface* read = accessible(control<QWidget>("edEval"))->textInterface();
    ASSERT_NE(read, nullptr);
    const std::pair<std::pair<int, int>, QString> ranges[] = {
        {{1, 3}, "al"}, {{2, 3}, "l"}, {{8, 15}, "Richteg"}};
    for (const auto& [range, expected] : ranges)
        EXPECT_EQ(read->text(range.first, range.second), expected) << range.first << " to " << range.second;
}

// Each time the window's notification is shown, which is when a screen reader speaks it (the offscreen
// platform has no accessibility bus to pass the event on), what it says.
class AnnouncementTest : public QuizWindow {
protected:
    void SetUp() override {
        QuizWindow::SetUp();
        for (QWidget* child : window->findChildren<QWidget*>())
            if (accessible(child)->role() == QAccessible::Notification)
                notification = child;
        ASSERT_NE(notification, nullptr) << "the window has no notification";
        notification->installEventFilter(&recorder);
    }

    // Presses the button and returns what was announced for the press.
    std::vector<std::string> press() {
        recorder.shown.clear();
        clickButton();
        return recorder.shown;
    }

    std::string asked() const {
        return ("Floss " + text("edRiver") + ", Fro " + text("edQuestion")).toStdString();
    }
    std::string judged() const {
        const QString count = text("edCorrect").isEmpty() ? "" : ", Richteg " + text("edCorrect");
        return (text("edEval") + count + ", Erfolleg " + text("edSuccess")).toStdString();
    }

    struct Recorder : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                shown.push_back(accessible(watched)->text(QAccessible::Name).toStdString());
            return false;
        }
        std::vector<std::string> shown;
    } recorder;
    QWidget* notification = nullptr;
};

TEST_F(AnnouncementTest, EachPressAnnouncesOnceWhatItChanged) {
    using News = std::vector<std::string>;
    // What the window shows once the press is over, read after it.
    const auto question = [this] { return News{asked() + ", Äntwert"}; };
    const auto judgement = [this] { return News{judged() + ", Nächst Fro"}; };
    News said = press();
    EXPECT_EQ(said, News{"D'Flëss zu Lëtzebuerg: Mündung (Floss), " + asked() + ", Äntwert"});
    said = press();
    EXPECT_EQ(said, judgement());
    EXPECT_TRUE(text("edEval").startsWith("Falsch! Richteg = ")) << text("edEval").toStdString();
    // The question kind only where it changed.
    said = press();
    EXPECT_EQ(said, question());
    typeAnswer(expectedAnswer(5));
    said = press();
    EXPECT_EQ(said, judgement());
    EXPECT_EQ(text("edEval"), "Richteg!");
    for (int asking = 3; asking <= 15; ++asking) {
        SCOPED_TRACE(asking);
        said = press();
        EXPECT_EQ(said, question());
        if (asking < 15) {
            said = press();
            EXPECT_EQ(said, judgement());
        }
    }
    // The last judgement is announced before the end-of-quiz box opens, and nothing after it: the caption it
    // leaves is read with the button, which has the focus again.
    News beforeBox;
    EXPECT_EQ(
        closingInformationBoxes([&] { said = press(); }, [&](QMessageBox*) { beforeBox = recorder.shown; }),
        1);
    EXPECT_EQ(beforeBox, News{judged()});
    EXPECT_EQ(said, News{judged()});
    EXPECT_EQ(buttonCaption(), "Fäerdech");
    EXPECT_EQ(press(), News{}) << "a press on Fäerdech changes nothing";

    // Unseen: the notification takes no room in the window.
    EXPECT_TRUE(notification->isVisible());
    EXPECT_TRUE(notification->size().isEmpty());
    EXPECT_EQ(notification->focusPolicy(), Qt::NoFocus);

    chooseMenuItem("mQuiz", "mQuizNew");
    chooseMenuItem("mQuestions", "mQuestions1");
    said = press();
    EXPECT_EQ(said, News{"D'Flëss zu Lëtzebuerg: Quell (Land), " + asked() + ", Äntwert"});
}

TEST_F(AnnouncementTest, EveryChoiceAnnouncesTheTitleAndTheMode) {
    using News = std::vector<std::string>;
    const auto choose = [this](const char* menu, const char* item) {
        recorder.shown.clear();
        chooseMenuItem(menu, item);
        return recorder.shown;
    };
    EXPECT_EQ(choose("mQuestions", "mQuestions4"), News{"D'Flëss zu Lëtzebuerg: Mündung (Uertschaft)"});
    EXPECT_EQ(choose("mAnswers", "mAnswers2"), News{"D'Flëss zu Lëtzebuerg: Mündung (Uertschaft), Aginn"});
    EXPECT_EQ(choose("mQuestions", "mQuestions1"), News{"D'Flëss zu Lëtzebuerg: Quell (Land)"});
    EXPECT_EQ(choose("mAnswers", "mAnswers1"), News{"D'Flëss zu Lëtzebuerg: Quell (Land), Auswielen"});
    // The item already ticked changes nothing, and says where the quiz stands all the same.
    EXPECT_EQ(choose("mQuestions", "mQuestions1"), News{"D'Flëss zu Lëtzebuerg: Quell (Land)"});
    EXPECT_EQ(choose("mAnswers", "mAnswers1"), News{"D'Flëss zu Lëtzebuerg: Quell (Land), Auswielen"});

    // A greyed menu's items say nothing, as they do nothing; "Neie Quiz" says what the new quiz asks and how
    // it starts.
    clickButton();
    for (const char* item : {"mAnswers1", "mAnswers2"}) {
        recorder.shown.clear();
        QMetaObject::invokeMethod(window.get(), (std::string(item) + "Click").c_str());
        EXPECT_EQ(recorder.shown, News{}) << item;
    }
    EXPECT_EQ(choose("mQuiz", "mQuizNew"), News{"D'Flëss zu Lëtzebuerg: Quell (Land), Start"});
}

} // namespace
