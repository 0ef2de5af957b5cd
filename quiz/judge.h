// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-records.h"

#include <cstdint>
#include <string>

namespace tavrino {

// The field of the river record that question kind Kind asks; empty for a kind outside 1..5.
std::string ExpectedAnswer(int32_t Kind, const TLuxRiver& river);

// Byte-for-byte equality; where the kind asks a country, its first letter counts too.
bool IsRightAnswer(int32_t Kind, const std::string& answer, const std::string& expected);

// What the judgement field says of an answer.
std::string JudgementText(bool right, const std::string& expected);

} // namespace tavrino
