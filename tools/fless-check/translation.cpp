// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/translation.h"

#include "tools/fless-check/catalogue.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace flesscheck {

namespace {

// Finds messages by their English text in the table of the language in use, and fills numbered
// placeholders into a pattern. UseLanguage sets the one variable that Tr reads on every call, so a
// text fetched before the change stays in the earlier language.
Language inUse = Language::English;

using Table = std::unordered_map<std::string_view, std::string_view>;

const Table& TableOf(Language language) {
    // Built once, at the first lookup in a language other than English. The maps hold views, so
    // the catalogue's text must outlive them; where an id occurs twice, emplace keeps the first.
    static const auto tables = [] {
        std::array<Table, 4> all;
        for (const Language each : {Language::Luxembourgish, Language::German, Language::French})
            for (const Translation& translation : Translations(each))
                all[static_cast<std::size_t>(each)].emplace(translation.Id, translation.Text);
        return all;
    }();
    return tables[static_cast<std::size_t>(language)];
}

} // namespace

void UseLanguage(Language language) {
    inUse = language;
}

Language LanguageInUse() {
    return inUse;
}

std::string_view Tr(std::string_view message) {
    if (inUse == Language::English)
        return message;
    const Table& table = TableOf(inUse);
    const auto found = table.find(message);
    return found == table.end() ? message : found->second;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        std::size_t n = 0;
        std::size_t j = i + 1;
        for (; j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9'; ++j)
            n = n * 10 + static_cast<std::size_t>(pattern[j] - '0');
        // Without digits n stays 0, so "%s" is refused just as "%0$s" is.
        if (n == 0 || n > arguments.size() || pattern.substr(j, 2) != "$s")
            throw std::logic_error("a message with a bad placeholder: " + std::string(pattern));
        text += arguments.begin()[n - 1];
        // For "%2$s", j stands on the "$"; this leaves i on the "s", and the loop's own step moves
        // past it.
        i = j + 1;
    }
    return text;
}

} // namespace flesscheck
