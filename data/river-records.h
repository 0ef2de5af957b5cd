// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/one-based.h"
#include "data/vocabulary.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tavrino {

// One river as the data file describes it; every field starts empty.
struct TLuxRiver {
    std::string River;
    std::string SourcePlace;
    std::string SourceCountry;
    std::string MouthPlace;
    std::string MouthCountry;
    std::string MouthRiver;

    bool operator==(const TLuxRiver&) const = default;
};

// One slot per entry of Rivers; only 1..15 are ever filled from the file.
using TLuxRivers = OneBased<TLuxRiver, 17>;

// The six lines of a record, in the order the file holds them.
enum class RiverField { River = 1, SourcePlace, SourceCountry, MouthPlace, MouthCountry, MouthRiver };
inline constexpr int FieldsPerRecord = 6;

// What a field names.
enum class FieldValue { River, Place, Country };

// Everything the program knows of a field of the record.
struct RecordField {
    std::string TLuxRiver::*Member;
    FieldValue Value;
    // The names it may hold; a country line holds the one-letter code of one of them.
    std::span<const std::string_view> Vocabulary;
    // How the checker's findings call it.
    std::string_view FindingName;
};

// Indexed by RiverField.
inline constexpr OneBased<RecordField, FieldsPerRecord> RecordFields{{{
    {&TLuxRiver::River, FieldValue::River, Rivers.items_, "river"},
    {&TLuxRiver::SourcePlace, FieldValue::Place, Places.items_, "source place"},
    {&TLuxRiver::SourceCountry, FieldValue::Country, Countries.items_, "source country"},
    {&TLuxRiver::MouthPlace, FieldValue::Place, Places.items_, "mouth place"},
    {&TLuxRiver::MouthCountry, FieldValue::Country, Countries.items_, "mouth country"},
    {&TLuxRiver::MouthRiver, FieldValue::River, Rivers.items_, "flows into"},
}}};

// Every RiverField has its row, so this is not range-checked: the checker asks it for every line.
constexpr const RecordField& FieldOf(RiverField field) {
    return RecordFields.items_[static_cast<std::size_t>(field) - 1];
}

} // namespace tavrino
