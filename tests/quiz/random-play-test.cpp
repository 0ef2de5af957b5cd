// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/form.h"
#include "quiz/random.h"
#include "tests/quiz/kinds.h"
#include "tests/support/memory-form.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace tavrino;

namespace {

// Plays thousands of random click sequences against an in-memory window and checks the whole
// visible state after every step. A player picks an action by weighted chance, performs it on the
// form and notes in a separate record what the window then showed. A checker compares form and
// record and returns the first broken rule as text, which the test prints with the actions that
// led there. The record has to be updated from displayed text, not from the form's counters, or
// the comparison would prove nothing.
const std::set<std::string> ButtonCaptions{"Start", "Äntwert", "Nächst Fro", "Fäerdech"};

// The rate as the floating-point formula and the general number format write it.
std::string RateAsWritten(int correct, int asked, const std::string& decimalSymbol) {
    // Cuts to two decimals instead of rounding: 7 of 15 is 46.666..., times 100 is 4666.6..., cut
    // to 4666, giving 46.66. asked must not be 0, so the caller uses this only after a judgement.
    const double rate = std::trunc(correct * 100.0 / asked * 100) / 100;
    char digits[32];
    // Fifteen significant digits hide the binary error of the division, and %g drops trailing
    // zeros: 12.5 stays "12.5" and 50 becomes "50".
    std::snprintf(digits, sizeof digits, "%.15g", rate);
    std::string text = digits;
    // A whole number has no point, so the symbol is left out of it.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSymbol);
    return text + " %";
}

// What the player has seen since the last new quiz, kept apart from the quiz's own state.
struct Observed {
    // River numbers in the order shown; repeats are kept so that the checker can notice them.
    std::vector<int> asked;
    int judged = 0;
    int right = 0;
    // The symbol in force at the last judgement. The rate is not rewritten when the form's symbol
    // changes later, so the expected text needs the older one.
    std::string decimalSymbol;
    // Runs on across new quizzes, because it is compared with the number of boxes the form has
    // collected since it was created.
    int finished = 0;
};

// A player who clicks, types, picks and uses the menus at random, as far as the window lets them.
class Player {
public:
    // The form is borrowed and must outlive the player. The player's generator is separate from
    // the quiz's, so choosing actions uses up none of the quiz's draws.
    Player(MemoryForm& form, uint32_t seed) : form_(form), random_(seed) {}

    // Does one thing and says what, for the trace of a failing sequence.
    std::string Act(Observed& seen) {
        // The weights out of 100 are 40 click, 15 type, 10 pick, 15 kind, 12 mode, 4 new quiz and
        // 4 decimal symbol.
        const uint32_t roll = Draw(100);
        if (roll < 40)
            return Click(seen);
        if (roll < 55)
            return TypeAnswer();
        if (roll < 65) {
            // Draw(0) would wrap its upper bound round to the largest value and give an index
            // outside the list.
            if (form_.answers.empty())
                return "pick from an empty list: nothing";
            form_.Pick(Draw(static_cast<uint32_t>(form_.answers.size())));
            return "pick " + form_.AnswerText();
        }
        if (roll < 80)
            return ChooseKind();
        if (roll < 92)
            return ChooseMode();
        if (roll < 96) {
            form_.mQuizNewClick();
            seen.asked.clear();
            seen.judged = seen.right = 0;
            return "Neie Quiz";
        }
        // seen.decimalSymbol stays as it is here; the next judgement takes over the new one.
        form_.decimalSymbol = Draw(2) == 0 ? "," : ".";
        return "decimal symbol " + form_.decimalSymbol;
    }

    int blockedMenuChoices = 0;

private:
    // Gives 0 to n - 1; n must be at least 1.
    uint32_t Draw(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(random_); }

    std::string Click(Observed& seen) {
        // Both are read before the click, which changes the caption that decides what the click
        // meant.
        const std::string before = form_.ButtonCaption();
        const std::string answer = form_.AnswerText();
        form_.bButtonClick();
        if (before == "Start" || before == "Nächst Fro") {
            // Turns the displayed name back into its number. A name that matches none adds
            // nothing, and the checker then reports that the shown rivers do not fit the count.
            for (int n = 1; n <= AskedRivers; ++n)
                if (Rivers[n] == form_.Text(TextControl::edRiver))
                    seen.asked.push_back(n);
        } else if (before == "Äntwert") {
            ++seen.judged;
            seen.decimalSymbol = form_.decimalSymbol;
            if (form_.Text(TextControl::edEval) == "Richteg!")
                ++seen.right;
            // Judging the last river raises judged to AskedRivers once per quiz, so one finished
            // quiz adds 1.
            seen.finished += seen.judged == AskedRivers ? 1 : 0;
        }
        return "click " + before + " with answer \"" + answer + "\"";
    }

    std::string TypeAnswer() {
        // Before the first question RiverIndex is 0, so record 1 stands in to give a plausible
        // answer.
        const std::string expected =
            tavrino::testing::VocabularyRecord(form_.RiverIndex == 0 ? 1 : form_.RiverIndex).*
            AskedFields[form_.QuizKind - 1];
        const std::vector<std::string>& kindAnswers = Candidates(form_.QuizKind);
        std::string answer;
        // Covers the full answer, its first byte, a trailing space, an entry from the kind's list,
        // up to three arbitrary bytes, and an empty answer.
        switch (Draw(6)) {
        case 0:
            answer = expected;
            break;
        case 1:
            answer = expected.substr(0, 1);
            break;
        case 2:
            answer = expected + " ";
            break;
        case 3:
            answer = kindAnswers[Draw(static_cast<uint32_t>(kindAnswers.size()))];
            break;
        case 4:
            for (uint32_t length = Draw(4); length > 0; --length)
                answer += static_cast<char>(Draw(256));
            break;
        default:
            break;
        }
        form_.Type(answer);
        return "type \"" + answer + "\"";
    }

    std::string ChooseKind() {
        const uint32_t kind = Draw(5) + 1;
        // A greyed menu cannot be opened, so none of its handlers can run.
        if (!form_.MenuEnabled(Menu::mQuestions)) {
            ++blockedMenuChoices;
            return "kind " + std::to_string(kind) + ": menu greyed";
        }
        (form_.*QuestionHandlers[kind - 1])();
        return "kind " + std::to_string(kind);
    }

    std::string ChooseMode() {
        const bool choosing = Draw(2) == 0;
        if (!form_.MenuEnabled(Menu::mAnswers)) {
            ++blockedMenuChoices;
            return std::string(choosing ? "Auswielen" : "Aginn") + ": menu greyed";
        }
        choosing ? form_.mAnswers1Click() : form_.mAnswers2Click();
        return choosing ? "Auswielen" : "Aginn";
    }

    MemoryForm& form_;
    std::mt19937 random_;
};

// The first rule the window breaks, or an empty string.
std::string Violation(const MemoryForm& form, const Observed& seen) {
    int kindTicks = 0;
    for (MenuItem item : QuestionItems)
        kindTicks += form.Checked(item) ? 1 : 0;
    // Equal answer-mode ticks mean both or neither is set.
    if (kindTicks != 1 || form.Checked(MenuItem::mAnswers1) == form.Checked(MenuItem::mAnswers2))
        return "not exactly one tick in each menu";
    if (!form.Checked(QuestionItems[form.QuizKind - 1]))
        return "the ticked kind is not QuizKind";

    const int asked = form.QuestionCount;
    const int correct = form.CorrectCount;
    if (!(0 <= correct && correct <= asked && asked <= AskedRivers))
        return "counts out of order: " + std::to_string(correct) + " of " + std::to_string(asked);
    if (static_cast<int>(seen.asked.size()) != asked ||
        std::set<int>(seen.asked.begin(), seen.asked.end()).size() != seen.asked.size())
        return "the rivers shown are not " + std::to_string(asked) + " different ones";
    // Every shown river must be flagged and the totals must match, so together with the check for
    // distinct rivers no other flag can be set.
    int used = 0;
    for (bool flag : form.RiversUsed)
        used += flag ? 1 : 0;
    for (int river : seen.asked)
        if (!form.RiversUsed[river])
            return std::string("asked but not marked used: ") + std::string(Rivers[river]);
    if (used != asked)
        return "marked used: " + std::to_string(used);

    const std::string& caption = form.ButtonCaption();
    if (ButtonCaptions.count(caption) == 0)
        return "caption " + caption;
    const bool ready = caption == "Start";
    if (form.MenuEnabled(Menu::mQuestions) != ready || form.MenuEnabled(Menu::mAnswers) != ready)
        return "menus enabled under " + caption;
    // Under "Äntwert" the current question is shown but not yet judged: with three asked, two are
    // judged.
    const int judged = caption == "Äntwert" ? asked - 1 : asked;
    if (judged != seen.judged || correct != seen.right)
        return "counts differ from the judgements shown";
    if ((caption == "Fäerdech") != (judged == AskedRivers) ||
        form.boxes.size() != static_cast<size_t>(seen.finished))
        return "end of quiz at " + std::to_string(judged) + " judged answers";

    // The rate is based on judged answers, so it stays empty during the first question and does
    // not drop when the next one is shown.
    const std::string rate = form.Text(TextControl::edSuccess);
    if (judged == 0 ? !rate.empty() : rate != RateAsWritten(correct, judged, seen.decimalSymbol))
        return "rate \"" + rate + "\" for " + std::to_string(correct) + " of " + std::to_string(judged);
    // Red means less than half right: 1 of 3 gives 2 < 3 and is red, 7 of 14 gives 14 < 14 and is
    // not. With nothing judged the colour is not checked, since a new quiz keeps the old one.
    if (judged > 0 && form.FontColor(TextControl::edSuccess) != (correct * 2 < judged ? clRed : clDefault))
        return "rate colour";
    if (form.Text(TextControl::edCorrect) != (correct == 0 ? "" : std::to_string(correct)))
        return "edCorrect " + form.Text(TextControl::edCorrect);
    if (form.Text(TextControl::edQuestion) != (asked == 0 ? "" : std::to_string(asked)))
        return "edQuestion " + form.Text(TextControl::edQuestion);

    const bool choosing = form.Checked(MenuItem::mAnswers1);
    if (choosing ? form.answers != Candidates(form.QuizKind) : !form.answers.empty())
        return "the answer list does not fit the kind and mode";
    return "";
}

} // namespace

TEST(RandomPlay, KeepsTheQuizConsistentUnderAnySequenceOfPlayerActions) {
    tavrino::testing::ScratchDirectory directory;
    tavrino::testing::WriteFile("fless.txt", tavrino::testing::VocabularyFile());
    constexpr uint32_t sequences = 3000;
    int blocked = 0;
    int finished = 0;
    for (uint32_t seed = 1; seed <= sequences; ++seed) {
        MemoryForm form;
        form.FormCreate();
        // Must follow FormCreate, which seeds the generator from the tick count; otherwise a
        // failing seed could not be replayed.
        QuizRandom().seed(seed);
        Player player(form, seed);
        Observed seen;
        seen.decimalSymbol = form.decimalSymbol;
        std::vector<std::string> trace;
        // Gives 20 to 119 steps. Finishing a quiz takes two clicks per river, so only the longer
        // sequences are likely to get there.
        const uint32_t steps = 20 + seed % 100;
        for (uint32_t step = 0; step < steps; ++step) {
            trace.push_back(player.Act(seen));
            const std::string violation = Violation(form, seen);
            if (!violation.empty()) {
                std::string replay;
                for (const std::string& action : trace)
                    replay += "\n  " + action;
                FAIL() << "sequence " << seed << ", step " << step + 1 << ": " << violation << replay;
            }
        }
        blocked += player.blockedMenuChoices;
        finished += seen.finished;
    }
    // The player must have run into greyed menus and reached the end of quizzes, or the play proved little.
    EXPECT_GT(blocked, 1000);
    EXPECT_GT(finished, 100);
}
