// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-records.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino::testing {

// The six lines of made-up record n ("River n", "Source n", a code, "Mouth n", a code, "Into n"), its codes
// cycling through L, B, F, D.
std::vector<std::string> RecordLines(int n);

// What the reader stores for RecordLines(n).
TLuxRiver StoredRecord(int n);

// The lines of records from..to, one after the other.
std::vector<std::string> RecordsLines(int from, int to);

// A table with StoredRecord(n) in slots from..to and every other slot empty.
TLuxRivers TableOf(int from, int to);

// Made-up facts from the quiz's own vocabulary, different from river to river, so a judgement shows which
// record it was taken from.
TLuxRiver VocabularyRecord(int n);

// The fifteen VocabularyRecord()s as a data file, with LF line ends.
std::string VocabularyFile();

// Each line followed by lineEnd.
std::string Join(const std::vector<std::string>& lines, std::string_view lineEnd = "\n");

// The whole contents of a file, as bytes.
std::string Contents(const std::filesystem::path& name);

// The fless.txt that ships with the quiz: its bytes, and its lines without their LF.
std::filesystem::path ShippedPath();
std::string Shipped();
std::vector<std::string> ShippedLines();

// Compares two tables slot by slot, naming the slot and the context of a difference.
void ExpectSameTable(const TLuxRivers& actual, const TLuxRivers& expected, const std::string& context);

} // namespace tavrino::testing

namespace tavrino {
void PrintTo(const TLuxRiver& river, std::ostream* out);
}
