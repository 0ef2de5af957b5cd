// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/vocabulary.h"

namespace tavrino {

// Holds the fixed name tables that the field descriptions refer to and the parser decodes
// countries from. DecodeCountry compares a line with the first byte of each name and takes the
// first match, so the initials must stay distinct single-byte letters: "B" gives "Belscht".
const TCountries Countries{{"Lëtzebuerg", "Belscht", "Frankräich", "Däitschland"}};

const TPlaces Places{{"Audun-le-Tiche",    "Bastogne",      "Bazeilles",    "Bussang",    "Eichelsberg",
                      "Ettelbréck",        "Giewelsmillen", "Gréiwels",     "Grondhaff",  "Haute-Kontz",
                      "Héiweng",           "Helleng",       "Huldang",      "Kautebaach", "Koblenz",
                      "Kolmer-Bierg",      "Mäertert",      "Miersch",      "Rammeldang", "Reisduerf",
                      "Schëtzelbur",       "Sélange",       "Siren",        "Thiaumont",  "Uewerkuer",
                      "Vaux-les-Rosières", "Wallenduerf",   "Waasserbëlleg"}};

// The order matters: "Meuse" and "Rhäin" must stay at 16 and 17, after the fifteen rivers asked
// about.
const TRivers Rivers{{"Äisch", "Atert", "Gander", "Klierf", "Kuer", "Mamer", "Musel", "Our", "Sauer",
                      "Schwaarz Ernz", "Sir", "Uelzecht", "Waark", "Wäiss Ernz", "Wiltz", "Meuse", "Rhäin"}};

} // namespace tavrino
