// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/rivers.h"
#include "tests/support/scratch-directory.h"
#include "window/tavrino.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QMessageBox;

// The quiz window, built in a fresh current directory that holds the test data file, shown and active.
// Everything is driven as a player would: mouse clicks on the button, the menu bar and the drop-down, keys.
class QuizWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The data file the window reads: the fifteen records of the quiz's own vocabulary.
    virtual std::string DataFile() const;

    template <typename T> T* control(const char* name) const {
        T* found = window->findChild<T*>(name);
        if (found == nullptr)
            throw std::runtime_error(std::string("the window has no control ") + name);
        return found;
    }

    // Opens a menu of the menu bar by a click on its entry; false when it has not opened within waitMs.
    bool openMenu(const char* menu, int waitMs = 5000);
    void chooseMenuItem(const char* menu, const char* item);
    void clickButton();
    // Replaces the answer box's text by typing, as a player does.
    void typeAnswer(const QString& text);
    // Picks an entry from the answer box's drop-down with the mouse.
    void pickAnswer(const QString& entry);

    QString buttonCaption() const;
    QString text(const char* lineEdit) const;
    QString answerText() const;
    int answerCount() const;
    // The answer the test data expects for the river shown, under question kind `kind`.
    QString expectedAnswer(int kind) const;

    // Runs `action`, during which the information box must open; `inspect` sees it open, then OK closes it.
    // Returns how many boxes opened.
    int closingInformationBoxes(const std::function<void()>& action,
                                const std::function<void(QMessageBox*)>& inspect);

    // Declared first, so the window is gone before its folder.
    tavrino::testing::ScratchDirectory scratch;
    std::unique_ptr<tavrino::TfTavrino> window;
    // What Qt warned of while the window was built: a binding to a missing slot shows only here.
    QStringList constructionWarnings;
};
