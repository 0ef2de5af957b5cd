// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/window/quiz-window.h"

#include <QFont>

#include <vector>

// The quiz window, with a check that every text the quiz can show is whole in its control.
class LetteringWindow : public QuizWindow {
protected:
    struct Measured {
        QString control;
        QString text;
        QFont font;
        int width;
        int room;
    };
    // Shows every title, label and field text the quiz can show, each in the font its control then has, and
    // checks that it fits: a title with 4 px to spare on either side, a label 3 px before its field, a
    // field's text whole and from its first letter, as the field draws it. Returns what it measured.
    std::vector<Measured> showEveryText();
};
