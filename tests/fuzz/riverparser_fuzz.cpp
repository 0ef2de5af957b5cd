// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the river parser, cut into reads of arbitrary size, and holds every result to
// the invariants of a river table and to the reference parse.
#include "data/memorysource.h"
#include "data/riverparser.h"
#include "tests/fuzz/parsechecks.h"
#include "tests/fuzz/referenceparse.h"
#include "tests/support/recordingobserver.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

using namespace tavrino;
using namespace tavrino::fuzz;

namespace {

struct FuzzInput {
    std::string_view Bytes;
    std::size_t MaxChunk;
};

// The last byte sets the largest read (1..255, or 0 for unlimited) and the bytes before it are the file;
// a plain text file thus makes a seed as it stands, losing only its final line end.
FuzzInput Split(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {{}, std::numeric_limits<std::size_t>::max()};
    const std::size_t chunk = data[size - 1];
    return {{reinterpret_cast<const char*>(data), size - 1},
            chunk == 0 ? std::numeric_limits<std::size_t>::max() : chunk};
}

} // namespace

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
