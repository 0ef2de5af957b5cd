// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How names are matched against the vocabulary.
#include "data/vocabulary.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/name-match.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

flesscheck::Names PlaceNames() {
    return {tavrino::Places.begin(), tavrino::Places.end()};
}

TEST(NameMatch, ExactIgnoringCaseAndNearest) {
    const flesscheck::NameSet places(PlaceNames());
    // The one table of exact words.
    EXPECT_EQ(flesscheck::ExactWord("Miersch")->Value, tavrino::FieldValue::Place);
    EXPECT_EQ(flesscheck::ExactWord("Atert")->River, 2);
    EXPECT_EQ(flesscheck::ExactWord("B")->Value, tavrino::FieldValue::Country);
    EXPECT_FALSE(flesscheck::ExactWord("miersch"));
    EXPECT_FALSE(flesscheck::ExactWord("Miersch "));
    EXPECT_FALSE(flesscheck::ExactWord("Belscht"));
    EXPECT_EQ(places.IgnoringCase("HÉIWENG"), "Héiweng");
    EXPECT_FALSE(places.IgnoringCase("Heiweng"));
    const struct {
        const char* text;
        const char* nearest; // nullptr: no suggestion
    } cases[] = {
        {"Mersch", "Miersch"},
        {"Heiweng", "Héiweng"},
        {"thiaumont", "Thiaumont"},
        {"Ettelbruck", "Ettelbréck"},
        // Two letters off a short name is still a slip.
        {"Syrin", "Siren"},
        {"Hellenx", "Helleng"},
        {"Bussanq", "Bussang"},
        {"Echternach", nullptr}, // a real town, but not in the list, and far
                                 // from every entry
        {"Luxembourg", nullptr},
        {"X", nullptr},
    };
    const flesscheck::NameSet rivers(flesscheck::Names(tavrino::Rivers.begin(), tavrino::Rivers.end()));
    EXPECT_EQ(rivers.Nearest("Koor"), "Kuer");
    EXPECT_EQ(rivers.Nearest("Wiiltz"), "Wiltz");
    EXPECT_EQ(rivers.Nearest("Sauuer"), "Sauer");
    EXPECT_FALSE(rivers.Nearest("Ko"));
    for (const auto& c : cases) {
        const auto nearest = places.Nearest(c.text);
        if (c.nearest)
            EXPECT_EQ(nearest, c.nearest) << c.text;
        else
            EXPECT_FALSE(nearest) << c.text << " came out as " << *nearest;
    }
}

} // namespace
