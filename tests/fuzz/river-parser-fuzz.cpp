// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the river parser, cut into reads of arbitrary size, and holds every result to
// the invariants of a river table and to the reference parse.
#include "data/river-parser.h"
#include "tests/fuzz/fuzz-input.h"
#include "tests/fuzz/parse-checks.h"
#include "tests/fuzz/reference-parse.h"
#include "tests/support/memory-source.h"
#include "tests/support/recording-observer.h"

#include <cstddef>
#include <cstdint>

using namespace tavrino;
using namespace tavrino::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = Split(data, size);
    const ReferenceParse reference = ParseByReference(input.Bytes);

    TLuxRivers plain;
    MemorySource plainSource(input.Bytes, input.MaxChunk);
    ParseRivers(plainSource, plain);
    CheckTableShape(plain);
    CheckSameTable(plain, reference.Table, "without an observer");

    TLuxRivers observed;
    MemorySource observedSource(input.Bytes, input.MaxChunk);
    testing::RecordingObserver observer(true);
    ParseRivers(observedSource, observed, &observer);
    CheckSameTable(observed, plain, "with an observer against without");
    CheckObserved(observer, observed, reference);
    return 0;
}
