// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace tavrino {

// Hands Factory to Qt's accessibility the first time it is called and never again, so that every window or
// control built may call it.
template <QAccessible::InterfaceFactory Factory> void InstallAccessibleFactoryOnce() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

} // namespace tavrino
