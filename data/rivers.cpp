// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/rivers.h"

#include "data/file-source.h"
#include "data/river-parser.h"

#include <filesystem>

namespace tavrino {

void ReadRivers(TLuxRivers& LuxRivers) {
    // Built once: the name never changes, and taking it apart is work (docs/PERFORMANCE.md).
    static const std::filesystem::path name(DataFileName);
    FileSource file(name);
    ParseRivers(file, LuxRivers);
    file.Close();
}

} // namespace tavrino
