// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/rivers.h"

#include "data/filesource.h"
#include "data/riverparser.h"

#include <filesystem>

namespace tavrino {

void ReadRivers(TLuxRivers& LuxRivers) {
    // Built once: taking a path apart is a noticeable part of reading so small a file.
    static const std::filesystem::path name(DataFileName);
    FileSource file(name);
    ParseRivers(file, LuxRivers);
    file.Close();
}

} // namespace tavrino
