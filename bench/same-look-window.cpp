// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up figures with the quiz's look: the bare window, with the texts the quiz shows when
// it starts, each in its face (the title's 23 pixel bold, the labels' 13 pixel bold, the fields' 13 pixel
// regular, the button's and the menus' application font), in the same families, as plain labels. No
// controls, picture or quiz behind them.
#include "window/lettering.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace {

struct Text {
    const char* Shown;
    int X, Y, Width, Height;
    // 0: the application font, as the button has.
    int Pixels;
    bool Bold;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

constexpr Text Texts[] = {
    {"D'Flëss zu Lëtzebuerg: Mündung (Floss)", 15, 10, 568, 41, 23, true, Qt::AlignHCenter | Qt::AlignTop},
    {"Floss", 189, 84, 31, 17, 13, true},
    {"Mündung", 189, 132, 60, 17, 13, true},
    {"Fro", 448, 84, 20, 17, 13, true},
    {"Richteg", 448, 132, 46, 17, 13, true},
    {"Erfolleg", 448, 180, 48, 17, 13, true},
    // The fields are empty at the start, but their face is loaded for their height.
    {"", 256, 80, 144, 25, 13, false},
    {"Start", 488, 232, 81, 30, 0, false, Qt::AlignCenter},
};

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    tavrino::SetTextFamilies();
    QMainWindow window;
    window.setWindowTitle("Same-look window");
    QMenu* quiz = window.menuBar()->addMenu("Quiz");
    quiz->addAction("Neie Quiz");
    quiz->addAction("Zoumaachen", &window, &QWidget::close);
    QMenu* questions = window.menuBar()->addMenu("Froën");
    for (const char* item :
         {"Quell (Land)", "Quell (Uertschaft)", "Mündung (Land)", "Mündung (Uertschaft)", "Mündung (Floss)"})
        questions->addAction(item);
    QMenu* answers = window.menuBar()->addMenu("Äntwerten");
    answers->addAction("Auswielen");
    answers->addAction("Aginn");
    auto* client = new QWidget;
    for (const Text& text : Texts) {
        auto* label = new QLabel(QString::fromUtf8(text.Shown), client);
        label->setGeometry(text.X, text.Y, text.Width, text.Height);
        label->setAlignment(text.Alignment);
        if (text.Pixels > 0) {
            QFont font = label->font();
            font.setBold(text.Bold);
            label->setFont(font);
            tavrino::SetPixelSize(label, text.Pixels);
        }
        // As the quiz fits its labels to their texts.
        label->resize(std::max(text.Width, label->sizeHint().width()), text.Height);
    }
    window.setCentralWidget(client);
    window.resize(582, 275 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
