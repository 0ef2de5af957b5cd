// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the river parser, cut into reads of arbitrary size, and holds every result to
// the invariants of a river table and to the reference parse.
#include "data/riverparser.h"
#include "tests/fuzz/fuzzinput.h"
#include "tests/fuzz/parsechecks.h"
#include "tests/fuzz/referenceparse.h"
#include "tests/support/memorysource.h"
#include "tests/support/recordingobserver.h"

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
