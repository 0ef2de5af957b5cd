// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace flesscheck {

// The languages fless-check speaks. Its messages are written in English; the others come from the .po files.
enum class Language { Luxembourgish, German, French, English };

// The language of a locale name or a language code, such as "de_DE.UTF-8", "lb" or "fr_LU@euro"; English for
// "C" and "POSIX", nothing for any language fless-check does not speak.
std::optional<Language> LanguageOf(std::string_view locale);

// The language for an environment whose variable `name` reads `variable(name)` (null where unset), as
// gettext chooses it: the locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is set; under
// "C" or "POSIX" (or none) it is English, and otherwise the first language of LANGUAGE's list that is spoken,
// or else the locale's own. Any language not spoken gets Luxembourgish, the quiz's.
Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable);

// The user's language: on Windows the user's display language, elsewhere LanguageFromEnvironment of the
// process's environment.
Language SystemLanguage();

} // namespace flesscheck
