// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-records.h"
#include "tests/fuzz/reference-parse.h"
#include "tests/support/recording-observer.h"

#include <string>
#include <string_view>

namespace tavrino::fuzz {

// Prints why the input broke the parser and aborts, so that libFuzzer keeps the input as a finding.
[[noreturn]] void Fail(const std::string& message);

// What any table the parser fills must look like, whatever the input: records 1..n filled, each with a
// river name, the rest empty; no line end or byte 26 in a field; country fields empty or a country's name.
void CheckTableShape(const TLuxRivers& table);

// Fails, naming the first differing field, unless the two tables are equal.
void CheckSameTable(const TLuxRivers& actual, const TLuxRivers& expected, std::string_view what);

// The observer, reading on as far as the input goes, saw each line exactly as the reference parse has it,
// each field line as the table holds it, then one end that agrees with the reference.
void CheckObserved(const testing::RecordingObserver& observer, const TLuxRivers& table,
                   const ReferenceParse& reference);

} // namespace tavrino::fuzz
