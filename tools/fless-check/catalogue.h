// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/fless-check/language.h"

#include <span>
#include <string_view>

namespace flesscheck {

// One message of a .po file: its English text and its translation.
struct Translation {
    std::string_view Id;
    std::string_view Text;
};

// Written at build time from the .po files (po/catalogue.cmake).

// Every message of the template, po/fless-check.pot.
std::span<const std::string_view> MessageIds();

// The translated messages of a language's .po file; none for English, in which the messages are written.
std::span<const Translation> Translations(Language language);

} // namespace flesscheck
