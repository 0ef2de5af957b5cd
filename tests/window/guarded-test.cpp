// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The net around the window's handlers: what escapes one reaches the installed reporter, and with none
// installed nothing is swallowed.
#include "window/guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tavrino::Guarded;
using tavrino::SetExceptionReporter;

// Checks what happens to an exception that leaves a guarded handler. The fixture installs a
// reporter that records into the two globals below, and each test reads them after Guarded
// returns.
int reports = 0;
std::string reportedMessage;

void RecordReport(std::exception_ptr error) {
    ++reports;
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it gives access to the
        // message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reportedMessage = e.what();
    }
}

class GuardedHandler : public ::testing::Test {
protected:
    void SetUp() override {
        reports = 0;
        reportedMessage.clear();
        replaced = SetExceptionReporter(RecordReport);
    }
    // Restores the earlier reporter and, from the returned one, checks that the test left
    // RecordReport installed.
    void TearDown() override { EXPECT_EQ(SetExceptionReporter(replaced), RecordReport); }

    tavrino::ExceptionReporter replaced = nullptr;
};

TEST_F(GuardedHandler, AnEscapingExceptionReachesTheReporter) {
    Guarded([] { throw std::runtime_error("Fichier net fonnt"); });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reportedMessage, "Fichier net fonnt");
}

TEST_F(GuardedHandler, AHandlerThatReturnsIsNotReported) {
    int runs = 0;
    Guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reports, 0);
}

TEST(GuardedHandlerDeathTest, WithNoReporterAnEscapingExceptionEndsTheProgram) {
    SetExceptionReporter(nullptr);
    // The statement runs in a child process, so this one survives; the empty pattern accepts
    // whatever is written to stderr.
    EXPECT_DEATH(Guarded([] { throw std::runtime_error("unreported"); }), "");
}

} // namespace
