// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/vocabulary.h"
#include "quiz/random.h"
#include "tests/support/memory-form.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrino {

// A window created over the fixture data file in a fresh directory, its generator at a known seed.
class StartedQuiz : public ::testing::Test {
protected:
    void SetUp() override {
        tavrino::testing::WriteFile("fless.txt", tavrino::testing::VocabularyFile());
        form.FormCreate();
        QuizRandom().seed(20240501);
    }

    // The number of the river that edRiver shows, 0 when it shows none of the built-in names.
    int ShownRiver() const {
        for (int n = 1; n <= Rivers.size(); ++n)
            if (Rivers[n] == form.Text(TextControl::edRiver))
                return n;
        return 0;
    }

    void Answer(const std::string& answer) {
        form.Type(answer);
        form.bButtonClick();
    }

    tavrino::testing::ScratchDirectory directory;
    MemoryForm form;
};

} // namespace tavrino
