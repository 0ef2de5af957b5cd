// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tavrino;

// Checks the vocabulary tables for their lengths, the entries at chosen positions, distinct names
// and exact UTF-8 bytes. The tables are indexed from one, and index zero or one past the last
// entry throws std::out_of_range, while a range-based for loop walks the entries as in an ordinary
// container.
TEST(Vocabulary, TablesHaveTheirLengthsAndAreIndexedFromOne) {
    EXPECT_EQ(QuizTitles.size(), 5);
    EXPECT_EQ(QuizLabels.size(), 5);
    EXPECT_EQ(Countries.size(), 4);
    EXPECT_EQ(Places.size(), 28);
    EXPECT_EQ(Rivers.size(), 17);
    EXPECT_EQ(Rivers[1], "Äisch");
    EXPECT_EQ(Rivers[17], "Rhäin");
    EXPECT_THROW((void)Rivers[0], std::out_of_range);
    EXPECT_THROW((void)Rivers[18], std::out_of_range);
}

TEST(Vocabulary, QuestionKindsPairTitlesWithLabels) {
    const char* titles[] = {"Quell (Land)", "Quell (Uertschaft)", "Mündung (Land)", "Mündung (Uertschaft)",
                            "Mündung (Floss)"};
    const char* labels[] = {"Quell", "Quell", "Mündung", "Mündung", "Mündung"};
    for (int kind = 1; kind <= 5; ++kind) {
        // The tables count from one and the arrays here from zero, so kind 1 is compared with
        // titles[0].
        EXPECT_EQ(QuizTitles[kind], titles[kind - 1]) << kind;
        EXPECT_EQ(QuizLabels[kind], labels[kind - 1]) << kind;
    }
}

TEST(Vocabulary, CountriesHaveDistinctFirstLetters) {
    EXPECT_EQ(Countries[1], "Lëtzebuerg");
    EXPECT_EQ(Countries[2], "Belscht");
    EXPECT_EQ(Countries[3], "Frankräich");
    EXPECT_EQ(Countries[4], "Däitschland");
    std::set<char> codes;
    for (auto name : Countries)
        codes.insert(name.front());
    // Four codes from four countries mean that no two share a first letter; a clash would leave at
    // most three in the set.
    EXPECT_EQ(codes, (std::set<char>{'L', 'B', 'F', 'D'}));
}

TEST(Vocabulary, NamesKeepTheirExactBytes) {
    // "ë" is two UTF-8 bytes, and the blanks and hyphens are part of the names.
    EXPECT_EQ(Rivers[10], "Schwaarz Ernz");
    EXPECT_EQ(Rivers[14], "W\xC3\xA4iss Ernz");
    EXPECT_EQ(Places[26], "Vaux-les-Rosi\xC3\xA8res");
    EXPECT_EQ(Places[27], "Wallenduerf");
    EXPECT_EQ(Places[28], "Waasserb\xC3\xABlleg");
    EXPECT_EQ(Places[1], "Audun-le-Tiche");
    // A set drops duplicates, so a size equal to the table's length shows that no name occurs
    // twice.
    EXPECT_EQ(std::set<std::string_view>(Places.begin(), Places.end()).size(), 28u);
    EXPECT_EQ(std::set<std::string_view>(Rivers.begin(), Rivers.end()).size(), 17u);
}
