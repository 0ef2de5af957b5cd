// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

using namespace tavrino;

namespace {
template <typename Table> std::vector<std::string_view> Entries(const Table& table) {
    return {table.begin(), table.end()};
}
} // namespace

// The answer list shows a table in its order, so each table is pinned whole: entry by entry, byte by byte.
TEST(Vocabulary, EveryTableHoldsItsEntriesInOrder) {
    using List = std::vector<std::string_view>;
    EXPECT_EQ(Entries(Countries), (List{"Lëtzebuerg", "Belscht", "Frankräich", "Däitschland"}));
    EXPECT_EQ(Entries(Places),
              (List{"Audun-le-Tiche",    "Bastogne",      "Bazeilles",    "Bussang",    "Eichelsberg",
                    "Ettelbréck",        "Giewelsmillen", "Gréiwels",     "Grondhaff",  "Haute-Kontz",
                    "Héiweng",           "Helleng",       "Huldang",      "Kautebaach", "Koblenz",
                    "Kolmer-Bierg",      "Mäertert",      "Miersch",      "Rammeldang", "Reisduerf",
                    "Schëtzelbur",       "Sélange",       "Siren",        "Thiaumont",  "Uewerkuer",
                    "Vaux-les-Rosières", "Wallenduerf",   "Waasserbëlleg"}));
    EXPECT_EQ(Entries(Rivers),
              (List{"Äisch", "Atert", "Gander", "Klierf", "Kuer", "Mamer", "Musel", "Our", "Sauer",
                    "Schwaarz Ernz", "Sir", "Uelzecht", "Waark", "Wäiss Ernz", "Wiltz", "Meuse", "Rhäin"}));
    // The same letters written as bytes, in case an editor ever normalises this file's accents.
    EXPECT_EQ(Places[28], "Waasserb\xC3\xABlleg");
    EXPECT_EQ(Rivers[14], "W\xC3\xA4iss Ernz");
}

TEST(Vocabulary, TablesAreIndexedFromOne) {
    EXPECT_EQ(Rivers[1], "Äisch");
    EXPECT_EQ(Rivers[17], "Rhäin");
    EXPECT_THROW((void)Rivers[0], std::out_of_range);
    EXPECT_THROW((void)Rivers[18], std::out_of_range);
    EXPECT_THROW((void)Places[29], std::out_of_range);
}

TEST(Vocabulary, CountriesHaveDistinctFirstLetters) {
    std::set<char> codes;
    for (auto name : Countries)
        codes.insert(name.front());
    EXPECT_EQ(codes, (std::set<char>{'L', 'B', 'F', 'D'}));
}
