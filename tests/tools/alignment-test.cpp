// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines in the fields the quiz puts them in, and in the fields the editor meant, over lines gathered by
// the quiz's own parser.
#include "data/river-parser.h"
#include "tests/support/memory-source.h"
#include "tests/support/river-files.h"
#include "tools/fless-check/alignment.h"
#include "tools/fless-check/collector.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tavrino::testing;

namespace {

using flesscheck::Slot;
using F = tavrino::RiverField;
using Lines = std::vector<std::string>;

// The lines of a file as the checker gathers them, with the table and bytes they point into.
struct Gathered {
    std::string bytes;
    tavrino::TLuxRivers table;
    flesscheck::Collector collector;

    explicit Gathered(std::string text) : bytes(std::move(text)) {
        tavrino::MemorySource source(bytes);
        tavrino::ParseRivers(source, table, &collector);
    }
    const std::vector<flesscheck::FileLine>& lines() const { return collector.Lines; }
};

// The index of line `number` of the file among the gathered lines.
std::size_t IndexOf(const Gathered& file, long long number) {
    for (std::size_t i = 0; i < file.lines().size(); ++i)
        if (file.lines()[i].Number == number)
            return i;
    ADD_FAILURE() << "no line " << number;
    return 0;
}

std::string ShippedWith(const std::function<void(Lines&)>& edit, std::string_view end = "\n") {
    auto lines = ShippedLines();
    edit(lines);
    return Join(lines, end);
}

TEST(QuizReach, FilesEachLineWhereTheParserPutIt) {
    const Gathered file(ShippedWith([](Lines& lines) { lines.insert(lines.begin() + 14, ""); }) + "Meuse\n");
    const flesscheck::Reach quiz = flesscheck::QuizReach(file.lines());
    EXPECT_EQ(file.lines()[IndexOf(file, 1)].Quiz, (Slot{1, F::River}));
    EXPECT_EQ(file.lines()[IndexOf(file, 15)].Quiz,
              (Slot{3, F::SourceCountry})); // the empty line is the source country
    EXPECT_EQ(file.lines()[IndexOf(file, 19)].Quiz, (Slot{4, F::River}));
    EXPECT_EQ(quiz.End, (Slot{16, F::River}));
    // The file's last line, Wiltz's "flows into", comes after the records as the quiz reads them.
    ASSERT_TRUE(quiz.AfterRecords);
    EXPECT_EQ(file.lines()[*quiz.AfterRecords].Number, 91);
}

TEST(Align, PutsInOrTakesOutTheLineThatTheLaterLinesNeed) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<flesscheck::Step> steps; // At as a line number
    } cases[] = {
        {"the shipped file", Shipped(), {}},
        {"an empty line inside record 3",
         ShippedWith([](Lines& lines) { lines.insert(lines.begin() + 14, ""); }),
         {{true, 15, {3, F::SourceCountry}}}},
        {"the source country of record 3 missing",
         ShippedWith([](Lines& lines) { lines.erase(lines.begin() + 14); }),
         {{false, 15, {3, F::SourceCountry}}}},
        // One bad value explains the lines after it no worse than a line too many would.
        {"a wrong value", ShippedWith([](Lines& lines) { lines[14] = "Sauer"; }), {}},
        {"two LF CR line ends inside records",
         ShippedWith([](Lines& lines) {
             lines[1].insert(0, "\r");
             lines[20].insert(0, "\r");
         }),
         {{true, 2, {1, F::SourcePlace}}, {true, 22, {4, F::SourceCountry}}}},
        // Records that hold only their river's name are in their places, however empty their fields.
        {"empty fields of two records",
         ShippedWith([](Lines& lines) {
             for (const int index : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
                 lines[static_cast<std::size_t>(index)].clear();
         }),
         {}},
    };
    for (const auto& c : cases) {
        const Gathered file(c.bytes);
        const flesscheck::Alignment meant = flesscheck::Align(file.collector.Fits);
        ASSERT_EQ(meant.Steps.size(), c.steps.size()) << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(meant.Steps[i].Extra, c.steps[i].Extra) << c.name;
            EXPECT_EQ(file.lines()[meant.Steps[i].At].Number, static_cast<long long>(c.steps[i].At))
                << c.name;
            EXPECT_EQ(meant.Steps[i].Where, c.steps[i].Where) << c.name;
        }
        EXPECT_EQ(meant.End, (Slot{16, F::River})) << c.name;
        // Without a step, the editor meant what the quiz reads.
        if (c.steps.empty()) {
            ASSERT_EQ(meant.Slots.size(), file.lines().size()) << c.name;
            for (std::size_t i = 0; i < meant.Slots.size(); ++i)
                EXPECT_EQ(meant.Slots[i], file.lines()[i].Quiz)
                    << c.name << ", line " << file.lines()[i].Number;
        }
    }
}

TEST(Align, FilesTheLinesAfterAStepAsTheEditorMeantThem) {
    const Gathered file(ShippedWith([](Lines& lines) { lines.insert(lines.begin() + 14, "Helleng"); }));
    const flesscheck::Alignment meant = flesscheck::Align(file.collector.Fits);
    EXPECT_FALSE(meant.Slots[IndexOf(file, 15)]); // the line too many goes in no field
    EXPECT_EQ(meant.Slots[IndexOf(file, 16)], (Slot{3, F::SourceCountry}));
    EXPECT_EQ(meant.Slots[IndexOf(file, 20)], (Slot{4, F::River}));
    EXPECT_EQ(meant.Slots[IndexOf(file, 91)], (Slot{15, F::MouthRiver}));
}

} // namespace
