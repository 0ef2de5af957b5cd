// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-records.h"
#include "product/facts.h"

namespace tavrino {

// The data file, looked for in the current directory.
using product::DataFileName;

// Reads DataFileName from the current directory into LuxRivers; throws EInOutError (data/io-errors.h) on any
// I/O failure, keeping whatever was stored before it.
void ReadRivers(TLuxRivers& LuxRivers);

} // namespace tavrino
