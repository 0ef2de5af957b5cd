// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check in its four languages, held to its .po files: every message translated, none left in English,
// and the language chosen from the environment.
#include "tests/support/memory-source.h"
#include "tests/support/river-files.h"
#include "tools/fless-check/catalogue.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/help.h"
#include "tools/fless-check/language.h"
#include "tools/fless-check/report.h"
#include "tools/fless-check/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

using namespace tavrino::testing;
using flesscheck::Language;

namespace {

// The languages that the first two tests go through. English is left out because the message ids
// are themselves the English text, so it has nothing to be translated into.
constexpr Language Translated[] = {Language::Luxembourgish, Language::German, Language::French};

// The shipped file with many kinds of fault: records swapped, a blank, a lower-case code, Latin-1, a line
// missing, and the file ending early.
std::string Faulty() {
    auto lines = ShippedLines();
    std::swap_ranges(lines.begin(), lines.begin() + 6, lines.begin() + 6);
    lines[13] = "Helleng ";
    lines[14] = "l";
    lines[19] = "Huld\xE4ng";
    // The edits above use indexes below 27, so they stay where they are; every line after the
    // erased one moves up by one.
    lines.erase(lines.begin() + 27);
    // Done after the erasure, so the file has exactly 70 lines: eleven records of six lines and
    // four lines of a twelfth.
    lines.resize(70);
    return Join(lines);
}

// The chosen language is state shared by the whole process, so both the check and the help must
// run between the two UseLanguage calls. Going back to English keeps one report's language out of
// the next test. The help is appended so that its messages are searched too.
std::string ReportIn(Language language, const std::string& bytes) {
    flesscheck::UseLanguage(language);
    tavrino::MemorySource source(bytes);
    std::string report =
        flesscheck::Report("fless.txt", flesscheck::CheckRivers(source)) + flesscheck::Help();
    flesscheck::UseLanguage(Language::English);
    return report;
}

// The words of a message between its placeholders that a reader would know as English.
std::vector<std::string> EnglishPhrases(std::string_view message) {
    std::vector<std::string> phrases;
    std::string phrase;
    const auto keep = [&] {
        // Short pieces and single words are dropped, as they could turn up in another language's
        // text by chance. In "record %1$s, mouth place: %2$s", "record " has 7 bytes and goes,
        // while ", mouth place: " has 15 and stays.
        if (phrase.size() >= 12 && phrase.find(' ') != std::string::npos)
            phrases.push_back(phrase);
        phrase.clear();
    };
    for (std::size_t i = 0; i < message.size(); ++i) {
        // A placeholder has the form %1$s, with one digit. Adding 3 here and 1 in the loop header
        // steps over its four characters.
        if (message[i] == '%' && i + 3 < message.size() && message[i + 2] == '$') {
            keep();
            i += 3;
        } else if (message[i] == '\n')
            keep();
        else
            phrase += message[i];
    }
    // The last phrase has no placeholder or line break after it to close it.
    keep();
    return phrases;
}

TEST(Translation, EveryMessageOfTheTemplateIsTranslatedInEachLanguage) {
    // With an empty list of ids the loops below would pass without checking anything.
    ASSERT_GT(flesscheck::MessageIds().size(), 50u);
    for (const Language language : Translated) {
        std::map<std::string_view, std::string_view> translations;
        for (const auto& translation : flesscheck::Translations(language))
            translations.emplace(translation.Id, translation.Text);
        for (const std::string_view id : flesscheck::MessageIds())
            EXPECT_TRUE(translations.contains(id))
                << "no translation into language " << static_cast<int>(language) << " of \"" << id << "\"";
    }
}

TEST(Translation, NoEnglishIsLeftInTheOtherThreeLanguages) {
    const std::string bytes = Faulty();
    const std::string english = ReportIn(Language::English, bytes);
    // The line that each finding is on: what comes before its second colon.
    const auto lineNumbers = [](const std::string& report) {
        std::vector<std::string> numbers;
        // "fless.txt:" is 10 characters long, so at + 10 is what follows it. "fless.txt:4: record
        // 1" yields "fless.txt:4", while a summary such as "fless.txt: 1 finding" has a blank
        // there and is passed over.
        for (std::size_t at = 0; (at = report.find("fless.txt:", at)) != std::string::npos; ++at)
            if (std::isdigit(static_cast<unsigned char>(report[at + 10])))
                numbers.push_back(report.substr(at, report.find(':', at + 10) - at));
        return numbers;
    };
    ASSERT_GT(std::count(english.begin(), english.end(), '\n'), 8) << english;
    for (const Language language : Translated) {
        const std::string report = ReportIn(language, bytes);
        // The language may change only the wording, not which lines have findings or their order.
        EXPECT_EQ(lineNumbers(report), lineNumbers(english)) << report;
        std::map<std::string_view, std::string_view> translations;
        for (const auto& translation : flesscheck::Translations(language))
            translations.emplace(translation.Id, translation.Text);
        for (const std::string_view id : flesscheck::MessageIds()) {
            // An id without a translation gives an empty text, so all its phrases are then looked
            // for in the report.
            const std::string_view text = translations.contains(id) ? translations[id] : std::string_view();
            for (const std::string& phrase : EnglishPhrases(id)) {
                // A phrase that the translation itself keeps may rightly appear in the report.
                // Only messages that this faulty file or the help brings out can fail here.
                if (text.find(phrase) == std::string_view::npos) {
                    EXPECT_EQ(report.find(phrase), std::string::npos)
                        << "\"" << phrase << "\" is left in English:\n"
                        << report;
                }
            }
        }
        // The quiz's own words stay as they are.
        EXPECT_NE(report.find("(Äisch)"), std::string::npos) << report;
        EXPECT_NE(report.find("L Lëtzebuerg, B Belscht"), std::string::npos) << report;
    }
}

// The first non-empty one of LC_ALL, LC_MESSAGES and LANG gives the locale. C or POSIX means
// English whatever LANGUAGE says; otherwise LANGUAGE is tried from left to right, so "it:fr:de"
// passes over "it" and takes French even under a German locale. A locale in a language not spoken
// here falls back to Luxembourgish, not English.
TEST(Language, IsChosenFromTheEnvironmentAsGettextChoosesIt) {
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        Language language;
    } cases[] = {
        {"nothing set", {}, Language::English},
        {"C", {{"LANG", "C.UTF-8"}}, Language::English},
        {"POSIX, even with LANGUAGE", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, Language::English},
        {"Luxembourgish", {{"LANG", "lb_LU.UTF-8"}}, Language::Luxembourgish},
        {"German", {{"LANG", "de_DE.UTF-8"}}, Language::German},
        {"French of Luxembourg", {{"LANG", "fr_LU@euro"}}, Language::French},
        {"English", {{"LANG", "en_GB.UTF-8"}}, Language::English},
        {"LC_ALL before LC_MESSAGES before LANG",
         {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         Language::French},
        {"LC_MESSAGES before LANG",
         {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         Language::German},
        {"an empty LC_ALL does not count", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, Language::German},
        {"LANGUAGE's first spoken language",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:fr:de"}},
         Language::French},
        {"LANGUAGE without a spoken language",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:es"}},
         Language::German},
        {"any other language", {{"LANG", "it_IT.UTF-8"}}, Language::Luxembourgish},
    };
    for (const auto& c : cases) {
        // Answers as getenv does, with nullptr for an unset name and "" for one set to nothing, so
        // the cases do not depend on the environment the test runs in.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(flesscheck::LanguageFromEnvironment(lookup), c.language) << c.name;
    }
}

} // namespace
