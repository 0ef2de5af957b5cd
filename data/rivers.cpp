// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/rivers.h"

#include "data/filesource.h"
#include "data/riverparser.h"

namespace tavrino {

void ReadRivers(TLuxRivers& LuxRivers) {
    FileSource file("fless.txt");
    ParseRivers(file, LuxRivers);
    file.Close();
}

} // namespace tavrino
