// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GoogleTest's entry for widget tests: the application exists only while tests run, so listing them
// (as gtest_discover_tests does at build time) needs no platform.
#include "window/lettering.h"
#include "window/translation.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
public:
    QtApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    // Lettered and worded as the program's application letters and words its windows.
    void SetUp() override {
        application_ = std::make_unique<QApplication>(argc_, argv_);
        tavrino::SetTextFamilies();
        tavrino::InstallQtTranslation();
    }
    void TearDown() override { application_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> application_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtApplication(argc, argv));
    return RUN_ALL_TESTS();
}
