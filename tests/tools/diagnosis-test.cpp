// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What is said about a single value.
#include "tools/fless-check/diagnosis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(Diagnosis, AFarNameGetsNoSuggestion) {
    EXPECT_EQ(flesscheck::DiagnosePlace("Echternach"), "\"Echternach\" is not a known place");
    EXPECT_EQ(flesscheck::DiagnosePlace("Mersch"),
              "\"Mersch\" is not a known place; did you mean \"Miersch\"?");
    EXPECT_EQ(flesscheck::DiagnosePlace("Thiaumont\xC2\xA0"),
              "\"Thiaumont\\xC2\\xA0\" has a trailing blank; did you mean \"Thiaumont\"?");
    EXPECT_FALSE(flesscheck::DiagnosePlace("Miersch"));
    // Decomposed accents are matched as the letters they make.
    EXPECT_EQ(flesscheck::DiagnosePlace("Se\u0301lange"),
              "\"Se\u0301lange\" has its accents written as separate characters; did you mean \"Sélange\"?");
    EXPECT_EQ(flesscheck::DiagnoseMouthRiver("Rha\u0308in "),
              "\"Rha\u0308in \" has a trailing blank and has its accents written as separate characters; did "
              "you mean \"Rhäin\"?");
}

} // namespace
