// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/language.h"

#include <array>
#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace flesscheck {

namespace {

// The locales without a language, whose messages are English.
bool Plain(std::string_view locale) {
    // The dot lets "C.UTF-8" through but not every name that merely begins with C.
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

} // namespace

std::optional<Language> LanguageOf(std::string_view locale) {
    if (Plain(locale))
        return Language::English;
    // The language is what comes before the territory, the code set and the modifier.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    // Without a separator find_first_of gives npos and substr keeps the whole name, so "lb" is
    // found as well as "fr_LU@euro". The comparison is exact: "DE" finds nothing.
    constexpr std::array<std::pair<std::string_view, Language>, 4> codes{{
        {"lb", Language::Luxembourgish},
        {"de", Language::German},
        {"fr", Language::French},
        {"en", Language::English},
    }};
    for (const auto& [name, language] : codes)
        if (code == name)
            return language;
    return std::nullopt;
}

Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable) {
    std::string_view locale;
    // A variable set to an empty text counts as unset. The first with a value decides, even if its
    // language is not spoken.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = variable(name); value && *value) {
            locale = value;
            break;
        }
    if (locale.empty() || Plain(locale))
        return Language::English;
    if (const char* list = variable("LANGUAGE"))
        for (std::string_view rest = list; !rest.empty();) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            // LanguageOf would read a "C" in the list as English, so such entries are passed over:
            // "it:C:fr" gives French.
            if (const auto spoken = LanguageOf(entry); spoken && !Plain(entry))
                return *spoken;
            // The last entry has no colon; npos + 1 would wrap to 0 and repeat that entry forever.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    return LanguageOf(locale).value_or(Language::Luxembourgish);
}

Language SystemLanguage() {
#ifdef _WIN32
    // Only the primary language counts, so every regional variety of German gets the German
    // messages.
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_GERMAN:
        return Language::German;
    case LANG_FRENCH:
        return Language::French;
    case LANG_ENGLISH:
        return Language::English;
    default:
        return Language::Luxembourgish;
    }
#else
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
#endif
}

} // namespace flesscheck
