// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <stdexcept>

namespace tavrino {

void InstallQtTranslation() {
    // Lives with the application, which only keeps a pointer to it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/tavrino/translations/qt_lb.qm")))
        throw std::runtime_error("the Luxembourgish translation of Qt's texts is missing from the program");
    QCoreApplication::installTranslator(translator);
}

} // namespace tavrino
