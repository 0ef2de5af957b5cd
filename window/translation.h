// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrino {

// Has Qt show its own texts (the answer box's context menu, the buttons of a message box) in Luxembourgish,
// from the translation built into the program. Call it once the application object exists; throws if the
// translation is missing, which only a broken build can make so.
void InstallQtTranslation();

} // namespace tavrino
