// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace tavrino {

// The menu bar and its menus as on the platform the quiz was designed on: a ticked item shows a plain check
// mark and an unticked one nothing (no check box), Alt pressed and released alone selects the menu bar, the
// arrow keys stop on a greyed entry of the bar, and the entry selected from the keyboard is highlighted as an
// open one is. Everything else is drawn by the application's style.
class MenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace tavrino
