// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/menu-bar-style.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>

namespace tavrino {

namespace {

void drawCheckMark(const QStyleOption* option, QPainter* painter) {
    const QRectF box = option->rect;
    QPainterPath mark;
    mark.moveTo(box.left() + 0.2 * box.width(), box.top() + 0.52 * box.height());
    mark.lineTo(box.left() + 0.42 * box.width(), box.top() + 0.74 * box.height());
    mark.lineTo(box.left() + 0.8 * box.width(), box.top() + 0.26 * box.height());

    const QPalette::ColorGroup group =
        option->state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role =
        option->state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(group, role), std::max(1.5, box.width() / 7), Qt::SolidLine,
                         Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(mark);
    painter->restore();
}

} // namespace

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    // The arrow keys stop on a greyed entry of the bar, which opens nothing, rather than skip it: keys meant
    // for a greyed menu must not reach the next one's items ("Zoumaachen", say).
    if (hint == SH_Menu_AllowActiveAndDisabled && qobject_cast<const QMenuBar*>(widget) != nullptr)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void MenuBarStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // Styles that draw a menu item's tick as a check box ask for one here.
    if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu*>(widget) != nullptr) {
        if (option->state & State_On)
            drawCheckMark(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    // Styles such as Fusion highlight a bar's entry only while its menu is open (sunken). The bar holds the
    // focus while the keyboard selects its entries, and not while the mouse merely hovers over them.
    const bool keyboardSelected = element == CE_MenuBarItem && option->state & State_Selected &&
                                  widget != nullptr && widget->hasFocus();
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (keyboardSelected && !(option->state & State_Sunken) && item != nullptr) {
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Some styles, the Windows ones among them, draw a greyed entry alike whether selected or not; the arrow
    // keys stop on it, so it is framed in the greyed highlight.
    if (keyboardSelected && !(option->state & State_Enabled)) {
        painter->save();
        painter->setPen(option->palette.color(QPalette::Disabled, QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

} // namespace tavrino
