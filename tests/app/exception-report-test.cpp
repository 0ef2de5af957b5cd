// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/exception-report.h"
#include "window/lettering.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

using namespace tavrino;

namespace {

// Neither 0, 1 nor 217, so that no death test mistakes it for the code it expects.
constexpr int StuckExitCode = 86;

QMessageBox* OpenReport() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// A report still open this long after its answer will never close, nor will a loop end that has not by then:
// the test ends at once with a message, rather than waiting for the ctest timeout, and a report's ends the
// process, as it may be inside a death test, whose child's failures go unseen.
constexpr int StuckMs = 3000;

void FailIfStillOpen(const QPointer<QMessageBox>& box) {
    QTimer::singleShot(StuckMs, [box] {
        if (box.isNull() || !box->isVisible())
            return;
        std::fprintf(stderr, "the exception report (\"%s\") stayed open %d ms after it was answered\n",
                     qPrintable(box->windowTitle()), StuckMs);
        std::_Exit(StuckExitCode);
    });
}

// Runs answer on the report once it is open, looking again every 10 ms for up to 5 s, so a test whose
// report does not open fails instead of waiting for a box that nobody closes.
void AnswerReport(const std::function<void(QMessageBox*)>& answer, int delayMs, int triesLeft) {
    QTimer::singleShot(delayMs, [answer, triesLeft] {
        if (QMessageBox* box = OpenReport()) {
            const QPointer<QMessageBox> answered(box);
            answer(box);
            FailIfStillOpen(answered);
        } else if (triesLeft > 0) {
            AnswerReport(answer, 10, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no report opened";
        }
    });
}

void WhenReportOpens(const std::function<void(QMessageBox*)>& answer) {
    AnswerReport(answer, 0, 500);
}

void Report(const char* message) {
    ReportException(std::make_exception_ptr(std::runtime_error(message)));
}

void PressAbort(QMessageBox* box) {
    QTest::mouseClick(box->findChild<QPushButton*>("abort"), Qt::LeftButton);
}

// An object whose event handling throws, standing in for a handler that Guarded did not wrap.
class Throwing : public QObject {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("thrown in delivery");
        return QObject::event(e);
    }
};

} // namespace

TEST(ReportText, MessageBecomesASentenceFollowedByTheChoices) {
    const QString choices =
        "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
    struct Case {
        const char* message;
        QString shown;
    } cases[] = {
        {"File not found", "File not found." + choices},
        {"Already a sentence.", "Already a sentence." + choices},
        {"", choices},
        {"Fl\xC3\xABss", QString::fromUtf8("Fl\xC3\xABss.") + choices},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportText(c.message), c.shown) << c.message;
}

TEST(Report, ShowsOkThenAbortWithOkAsDefaultAndEscapeAsOk) {
    bool checked = false;
    WhenReportOpens([&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "tavrino-app-tests");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), ReportText("File not found"));
        const QList<QAbstractButton*> buttons = box->buttons();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_EQ(buttons[0]->text(), "&OK");
        EXPECT_EQ(buttons[1]->text(), "Abort");
        // The layout, not the list, decides the order on screen.
        EXPECT_LT(buttons[0]->mapTo(box, QPoint()).x(), buttons[1]->mapTo(box, QPoint()).x());
        EXPECT_EQ(box->defaultButton(), buttons[0]);
        checked = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    Report("File not found");
    EXPECT_TRUE(checked);
    EXPECT_EQ(OpenReport(), nullptr);
}

TEST(Report, OkLetsTheProgramGoOnAndReportAgain) {
    int answered = 0;
    for (int i = 0; i < 2; ++i) {
        WhenReportOpens([&](QMessageBox* box) {
            ++answered;
            QTest::mouseClick(box->findChild<QPushButton*>("ok"), Qt::LeftButton);
        });
        Report("again");
    }
    EXPECT_EQ(answered, 2);
}

TEST(ReportDeathTest, AbortEndsTheProcessWithAFailureCode) {
    EXPECT_EXIT(
        {
            WhenReportOpens(PressAbort);
            Report("fatal");
        },
        testing::ExitedWithCode(1), "");
}

TEST(ReportDeathTest, ASecondExceptionWhileTheReportIsOpenEndsTheProcess) {
    EXPECT_EXIT(
        {
            WhenReportOpens([](QMessageBox*) { Report("second"); });
            Report("first");
        },
        testing::ExitedWithCode(1), "");
}

void ThrowEscaped() {
    throw std::runtime_error("escaped everything");
}

// Nothing may catch an exception that leaves a noexcept function: the program must end after the report.
void CallWithoutCatching(void (*function)()) noexcept {
    function();
}

TEST(ApplicationDeathTest, AnExceptionNothingCaughtIsReportedAndEndsWith217AfterOk) {
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [] {
                WhenReportOpens([](QMessageBox* box) {
                    std::fprintf(stderr, "%s\n", qPrintable(box->text().section('\r', 0, 0)));
                    QTest::keyClick(box, Qt::Key_Escape);
                });
                CallWithoutCatching(ThrowEscaped);
            });
            QApplication::exec();
        },
        testing::ExitedWithCode(UnhandledExceptionExitCode), "escaped everything\\.");
}

TEST(Application, ReportsAnExceptionThatEscapesEventDeliveryAndGoesOn) {
    Throwing target;
    bool reported = false;
    WhenReportOpens([&](QMessageBox* box) {
        reported = box->text().startsWith("thrown in delivery.");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QEvent event(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&target, &event));
    EXPECT_TRUE(reported);
}

TEST(Application, LettersEveryWindowMenuAndDialogInTheTextFamilies) {
    EXPECT_EQ(QApplication::font().families(), TextFamilies);
}

TEST(RunMainWindow, AFailedWindowCreationIsReportedAndEndsWith217AfterOk) {
    bool reported = false;
    WhenReportOpens([&](QMessageBox* box) {
        reported = box->text().startsWith("no window.");
        QTest::keyClick(box, Qt::Key_Return);
    });
    const int code =
        RunMainWindow([]() -> std::unique_ptr<QWidget> { throw std::runtime_error("no window"); });
    EXPECT_TRUE(reported);
    EXPECT_EQ(code, UnhandledExceptionExitCode);
}

TEST(RunMainWindow, ClosingTheWindowEndsTheLoopWithZero) {
    QWidget* shown = nullptr;
    bool closed = false;
    // Closes the window once it shows. A loop still running a few seconds on ends with a code of its own and
    // says what did not happen, rather than waiting for the ctest timeout.
    QTimer closer;
    closer.callOnTimeout([&] {
        if (shown != nullptr && shown->isVisible() && !closed)
            closed = shown->close();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.callOnTimeout([&] {
        ADD_FAILURE() << (closed ? "closing the window did not end the loop" : "the window did not show")
                      << " within " << StuckMs << " ms";
        QApplication::exit(StuckExitCode);
    });
    closer.start(10);
    deadline.start(StuckMs);
    const int code = RunMainWindow([&] {
        auto window = std::make_unique<QWidget>();
        shown = window.get();
        return window;
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(code, 0);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests run the binary anew, so the Qt threads of this process do not get in the way.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TavrinoApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
