// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrino {

// Gives the read-only line edits an accessible name of their own only: Qt's would fall back on the text of
// the label beside them, so a screen reader would read an empty field as its label. The label stays related
// to its field as the field's label. Installs once, however often it is called.
void NameReadOnlyFieldsOnlyByTheirOwn();

} // namespace tavrino
