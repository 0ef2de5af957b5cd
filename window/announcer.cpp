// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/announcer.h"

#include "window/accessible-factory.h"
#ifdef Q_OS_WASM
#include "window/web-page.h"
#endif

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavrino {

namespace {

// Qt calls this for objects of other classes too; the null they get leaves them to the remaining
// factories.
QAccessibleInterface* notificationFor(const QString&, QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer != nullptr ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactoryOnce<notificationFor>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& news) {
    // Showing a widget that is already visible does nothing, so it is hidden first; the next show
    // then counts as new, with the name already changed.
    hide();
    setAccessibleName(news);
    show();
#ifdef Q_OS_WASM
    AnnounceOnPage(news);
#endif
}

} // namespace tavrino
