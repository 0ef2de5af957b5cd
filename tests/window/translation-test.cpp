// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in the window, as the player sees and hears them: in Luxembourgish.
#include "tests/window/quiz-window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace {

using TranslationTest = QuizWindow;

// A menu's entries without their shortcuts, which are key names.
QStringList entries(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section('\t', 0, 0);
    return texts;
}

TEST_F(TranslationTest, TheFieldsContextMenusAreLuxembourgish) {
    const QStringList editable = {"&Réckgängeg maachen", "&Widderhuelen", "Aus&schneiden",
                                  "&Kopéieren",          "&Apechen",      "Läschen",
                                  "Alles auswielen"};
    // What Qt shows on a right click in a field.
    const std::unique_ptr<QMenu> answerMenu(
        control<QComboBox>("cbAnswer")->lineEdit()->createStandardContextMenu());
    EXPECT_EQ(entries(answerMenu.get()), editable);
    const std::unique_ptr<QMenu> fieldMenu(control<QLineEdit>("edEval")->createStandardContextMenu());
    for (const QString& entry : entries(fieldMenu.get()))
        EXPECT_TRUE(editable.contains(entry)) << entry.toStdString();
}

TEST_F(TranslationTest, TheActionsAScreenReaderNamesAreLuxembourgish) {
    QAccessibleActionInterface* button =
        QAccessible::queryAccessibleInterface(control<QPushButton>("bButton"))->actionInterface();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->localizedActionName(QAccessibleActionInterface::pressAction()), "Drécken");
    EXPECT_EQ(button->localizedActionDescription(QAccessibleActionInterface::pressAction()),
              "Féiert d'Aktioun aus");
    EXPECT_EQ(button->localizedActionName(QAccessibleActionInterface::setFocusAction()), "Fokus setzen");
}

} // namespace
