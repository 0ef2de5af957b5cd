// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two choice menus as the player sees them: plain check marks, and nothing to choose while greyed.
#include "tests/window/quiz-window.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

#ifdef _WIN32
constexpr bool Windows = true;
#else
constexpr bool Windows = false;
#endif

const char* const KindItems[] = {"mQuestions1", "mQuestions2", "mQuestions3", "mQuestions4", "mQuestions5"};

int distance(QRgb one, QRgb other) {
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
           std::abs(qBlue(one) - qBlue(other));
}

bool isInk(QRgb pixel, QRgb background) {
    return distance(pixel, background) > 90;
}

// The inked pixels of one menu item, as a grid of its rectangle.
struct ItemInk {
    QRect rect;
    QRgb background;
    std::vector<std::vector<bool>> ink;
    int firstColumn() const {
        for (int x = 0; x < rect.width(); ++x)
            for (int y = 0; y < rect.height(); ++y)
                if (ink[size_t(y)][size_t(x)])
                    return x;
        return rect.width();
    }
};

ItemInk inkOf(const QImage& image, const QRect& rect) {
    // Most of an item is its background.
    std::map<QRgb, int> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++colours[image.pixel(x, y)];
    const QRgb background = std::max_element(colours.begin(), colours.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first;
    ItemInk item{
        rect, background,
        std::vector<std::vector<bool>>(size_t(rect.height()), std::vector<bool>(size_t(rect.width())))};
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            item.ink[size_t(y)][size_t(x)] = isInk(image.pixel(rect.x() + x, rect.y() + y), background);
    return item;
}

} // namespace

class ChoiceMenus : public QuizWindow {
protected:
    // Which items of the open menu show something before their text, by name; checks that what they show is
    // a plain mark, not a box (no row or column of it is inked across its whole extent), in the colour of the
    // item's text.
    std::map<std::string, bool> markedItems(const char* menuName) {
        if (!openMenu(menuName))
            throw std::runtime_error(std::string("the menu ") + menuName + " does not open");
        QMenu* menu = control<QMenu>(menuName);
        const QImage image = menu->grab().toImage();
        std::vector<std::pair<std::string, ItemInk>> items;
        int textColumn = 0;
        for (QAction* action : menu->actions()) {
            // Inside the menu's frame, which the item's geometry reaches into.
            const int frame = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu) + 1;
            const QRect inside =
                menu->actionGeometry(action) & menu->rect().adjusted(frame, frame, -frame, -frame);
            items.emplace_back(action->objectName().toStdString(), inkOf(image, inside));
            textColumn = std::max(textColumn, items.back().second.firstColumn());
        }
        std::map<std::string, bool> marked;
        for (const auto& [name, item] : items) {
            SCOPED_TRACE(name);
            // Texts start where the longest-standing text starts, give or take a glyph's bearing.
            const int markEnd = textColumn - 4;
            marked[name] = item.firstColumn() < markEnd;
            // On Windows the style draws the tick as the system's themed menus do, on a check background of
            // its own: that is what a player there knows, so only which items show it counts.
            if (!marked[name] || Windows)
                continue;
            QRect box;
            for (int y = 0; y < item.rect.height(); ++y)
                for (int x = 0; x < markEnd; ++x)
                    if (item.ink[size_t(y)][size_t(x)])
                        box |= QRect(x, y, 1, 1);
            for (int y = box.top(); y <= box.bottom(); ++y)
                EXPECT_LT(std::count(item.ink[size_t(y)].begin() + box.left(),
                                     item.ink[size_t(y)].begin() + box.right() + 1, true),
                          box.width() * 9 / 10)
                    << "row " << y;
            for (int x = box.left(); x <= box.right(); ++x) {
                int inked = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    inked += item.ink[size_t(y)][size_t(x)] ? 1 : 0;
                EXPECT_LT(inked, box.height() * 9 / 10) << "column " << x;
            }
            // The text's colour is where its ink is strongest; the mark's stroke, some pixels wide, has a
            // core of that colour, which a lighter or greyed one lacks.
            const auto pixel = [&](int x, int y) {
                return image.pixel(item.rect.x() + x, item.rect.y() + y);
            };
            QRgb text = item.background;
            for (int y = 0; y < item.rect.height(); ++y)
                for (int x = markEnd; x < item.rect.width(); ++x)
                    if (distance(pixel(x, y), item.background) > distance(text, item.background))
                        text = pixel(x, y);
            int core = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    core += distance(pixel(x, y), text) <= 24 ? 1 : 0;
            EXPECT_GE(core, 3) << "pixels of the mark in the text's colour #" << std::hex
                               << (text & RGB_MASK);
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000))
            << "Escape left " << menuName << " open";
        return marked;
    }
};

TEST_F(ChoiceMenus, OnlyTheTickedItemOfEachMenuShowsAPlainCheckMark) {
    std::map<std::string, bool> expected;
    for (const char* item : KindItems)
        expected[item] = false;
    expected["mQuestions5"] = true;
    EXPECT_EQ(markedItems("mQuestions"), expected);
    EXPECT_EQ(markedItems("mAnswers"),
              (std::map<std::string, bool>{{"mAnswers1", true}, {"mAnswers2", false}}));

    chooseMenuItem("mQuestions", "mQuestions2");
    chooseMenuItem("mAnswers", "mAnswers2");
    expected["mQuestions5"] = false;
    expected["mQuestions2"] = true;
    EXPECT_EQ(markedItems("mQuestions"), expected);
    EXPECT_EQ(markedItems("mAnswers"),
              (std::map<std::string, bool>{{"mAnswers1", false}, {"mAnswers2", true}}));
}

TEST_F(ChoiceMenus, NoWayOfChoosingAGreyedMenusItemRunsItsHandler) {
    chooseMenuItem("mQuestions", "mQuestions2");
    QTest::keyClick(control<QPushButton>("bButton"), Qt::Key_Space);
    ASSERT_EQ(buttonCaption(), "Äntwert");
    const QString title = control<QLabel>("Title")->text();
    const int answers = answerCount();

    for (const char* name : {"mQuestions1", "mQuestions3", "mAnswers2"}) {
        SCOPED_TRACE(name);
        auto* item = control<QAction>(name);
        EXPECT_FALSE(item->isEnabled());
        item->trigger();
        EXPECT_TRUE(
            QMetaObject::invokeMethod(window.get(), QString(name).append("Click").toLatin1().constData()));
    }
    EXPECT_EQ(control<QLabel>("Title")->text(), title);
    EXPECT_EQ(answerCount(), answers);
    const auto ticked = [this](const char* name) { return control<QAction>(name)->isChecked(); };
    EXPECT_TRUE(ticked("mQuestions2"));
    EXPECT_TRUE(ticked("mAnswers1"));
    EXPECT_FALSE(ticked("mQuestions1") || ticked("mQuestions3") || ticked("mAnswers2"));

    chooseMenuItem("mQuiz", "mQuizNew");
    for (const char* name : {"mQuestions1", "mQuestions2", "mAnswers1", "mAnswers2"})
        EXPECT_TRUE(control<QAction>(name)->isEnabled()) << name;
    std::map<std::string, bool> expected;
    for (const char* item : KindItems)
        expected[item] = std::string(item) == "mQuestions2";
    EXPECT_EQ(markedItems("mQuestions"), expected);
    chooseMenuItem("mQuestions", "mQuestions1");
    EXPECT_TRUE(ticked("mQuestions1"));
}
