// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the quiz window in the middle of a quiz into a PNG file, without a display:
//   tavrino-screenshot OUTPUT.png     (run in a folder holding fless.txt)
#include "product/facts.h"
#include "window/lettering.h"
#include "window/tavrino.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <cstdio>
#include <string>

namespace {

// The answer that the data file gives for the river asked, under the question kind of the start.
QString expectedAnswer() {
    const tavrino::TavrinoForm& quiz = *tavrino::fTavrino;
    return QString::fromStdString(quiz.LuxRivers[quiz.RiverIndex].MouthRiver);
}

// Picks the entry of the answer list that is right for the river asked, or another one.
void pickAnswer(QComboBox* answers, bool right) {
    int index = answers->findText(expectedAnswer());
    if (!right || index < 0)
        index = (index + 1) % answers->count();
    answers->setCurrentIndex(index);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png (run where %s is)\n", argv[0],
                     std::string(tavrino::product::DataFileName).c_str());
        return 2;
    }
    // A picture needs no screen, and one pixel of the description is one pixel of the picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    tavrino::SetTextFamilies();

    tavrino::TfTavrino window;
    window.show();
    auto* button = window.findChild<QPushButton*>("bButton");
    auto* answers = window.findChild<QComboBox*>("cbAnswer");
    // Three questions, the second answered wrong, so a judgement, the counts and a rate are shown; then the
    // fourth, with its answer half typed.
    for (bool right : {true, false, true}) {
        button->click();
        pickAnswer(answers, right);
        button->click();
    }
    button->click();
    answers->setEditText(expectedAnswer().left(2));

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
