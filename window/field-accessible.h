// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QComboBox;

namespace tavrino {

// Gives the read-only line edits an accessible name of their own only: Qt's would fall back on the text of
// the label beside them, so a screen reader would read an empty field as its label. The label stays related
// to its field as the field's label. Installs once, however often it is called.
void NameReadOnlyFieldsOnlyByTheirOwn();

// Qt selects the text of the editable `box` when Tab brings the focus in, and clears the selection when the
// focus leaves. A screen reader told of either reads the text a second time on the way in, and says "Text
// unselected" on the way out; it already reads the box that has the focus. Those two changes stay unheard.
void KeepFocusSelectionsQuiet(QComboBox* box);

} // namespace tavrino
