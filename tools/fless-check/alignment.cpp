// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/alignment.h"

#include "data/riverrecords.h"
#include "data/vocabulary.h"
#include "tools/fless-check/diagnosis.h"

#include <algorithm>
#include <array>
#include <utility>

namespace flesscheck {

namespace {

using Lines = std::vector<FileLine>;

// How many lines after a suspect one are weighed, and by how much a mended reading must fit them better:
// two records' worth, and more than a single bad value could explain.
constexpr std::size_t Window = 2 * FieldsPerRecord;
constexpr int Margin = 3;

void NextSlot(Slot& slot) {
    if (++slot.Field == FieldsPerRecord) {
        slot.Field = 0;
        ++slot.Record;
    }
}

bool Skipped(const FileLine& line) {
    return line.Bytes && tavrino::SkippedWhereARecordStarts(*line.Bytes);
}

// Skips the empty lines where a record starts, as the quiz does; false when no line is left for a field.
bool Ready(const Lines& lines, Walk& walk) {
    if (walk.slot.Record > tavrino::AskedRivers)
        return false;
    while (walk.slot.Field == 0 && walk.next < lines.size() && Skipped(lines[walk.next]))
        ++walk.next;
    return walk.next < lines.size();
}

// An editor that splits lines at LF alone meant LF CR as one line end, so the empty line it makes inside a
// record is one too many.
bool LfCrTakenOut(const FileLine& line, Slot slot) {
    return line.MadeByLfCr && slot.Field != 0;
}

enum class Mend { None, Extra, Missing };

// The walk once `mend` is done at it.
Walk Mended(Walk walk, Mend mend) {
    if (mend == Mend::Extra)
        ++walk.next;
    else
        NextSlot(walk.slot);
    return walk;
}

// How well the lines from walk up to line `until` fit their fields once `mend` is done at walk; the
// mend itself costs one.
int Score(const LineFits& fit, Walk walk, Mend mend, std::size_t until) {
    const Lines& lines = fit.Source();
    int score = 0;
    if (mend != Mend::None) {
        walk = Mended(walk, mend);
        --score;
    }
    while (Ready(lines, walk) && walk.next < until) {
        if (!LfCrTakenOut(lines[walk.next], walk.slot)) {
            score += fit(walk.next, walk.slot);
            NextSlot(walk.slot);
        }
        ++walk.next;
    }
    return score;
}

// A line that the quiz reads as the first line of its record and that names that record's river.
bool Anchors(const FileLine& line) {
    return line.Quiz && line.Quiz->Field == 0 && line.Bytes == tavrino::Rivers[line.Quiz->Record];
}

// Whether a mend at walk leaves the first record that the quiz starts from there where the quiz reads it,
// when that record's first line names its river. A single line in its right place can be chance, but the
// next record's first line in its place means the quiz is in step, and no guess at what the editor meant
// may move it. nextStart[i] is the first line from line i on that the quiz reads as the first of a record.
bool KeepsTheNextRecord(const Lines& lines, const std::vector<std::size_t>& nextStart, const Walk& at,
                        Mend mend) {
    const std::size_t start = nextStart[at.next];
    if (start == lines.size() || !Anchors(lines[start]))
        return true;
    Walk walk = Mended(at, mend);
    while (Ready(lines, walk) && walk.next <= start) {
        const FileLine& line = lines[walk.next];
        if (line.Quiz == walk.slot)
            return true; // back in step with the quiz from here on
        if (walk.next == start)
            return false;
        if (!LfCrTakenOut(line, walk.slot))
            NextSlot(walk.slot);
        ++walk.next;
    }
    return false;
}

struct Choice {
    Mend mend = Mend::None;
    bool atPrevious = false;
};

// Whether a line too many or too few, at this line or the one before, explains the lines that follow
// far better than a bad value at this line does.
Choice Decide(const LineFits& fit, const Walk& walk, const std::optional<Walk>& previous) {
    const Lines& lines = fit.Source();
    const Walk from = previous.value_or(walk);
    const std::size_t until = std::min(lines.size(), from.next + Window + 1);
    const int before = previous ? fit(previous->next, previous->slot) : 0;
    const int none = Score(fit, from, Mend::None, until);
    // Later places first, so that on a tie the mend is put where the first line misfits.
    std::array<std::pair<Choice, int>, 4> candidates{{
        {{Mend::Extra, false}, before + Score(fit, walk, Mend::Extra, until)},
        {{Mend::Missing, false}, before + Score(fit, walk, Mend::Missing, until)},
    }};
    std::size_t count = 2;
    if (previous) {
        candidates[count++] = {{Mend::Extra, true}, Score(fit, *previous, Mend::Extra, until)};
        candidates[count++] = {{Mend::Missing, true}, Score(fit, *previous, Mend::Missing, until)};
    }
    const auto best =
        std::max_element(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best->second < none + Margin)
        return {};
    return best->first;
}

// The first line after the fifteenth record that the quiz would not pass over, once the walk has filled it.
std::optional<std::size_t> FirstAfterRecords(const Lines& lines, const Walk& walk) {
    if (walk.slot.Record <= tavrino::AskedRivers)
        return std::nullopt;
    const auto after = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(walk.next), lines.end(),
                                    [](const FileLine& line) { return !Skipped(line); });
    if (after == lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(after - lines.begin());
}

} // namespace

LineFits::LineFits(const std::vector<FileLine>& lines) : lines_(lines) {}

int LineFits::operator()(std::size_t index, Slot slot) const {
    const FileLine& line = lines_[index];
    if (!line.Bytes)
        return 0;
    if (line.Bytes->empty())
        return -1;
    if (likeness_.size() <= index)
        likeness_.resize(lines_.size());
    if (!likeness_[index])
        likeness_[index] = LooksLike(*line.Bytes);
    const Likeness& like = *likeness_[index];
    if (!like.Place && !like.Country && !like.River)
        return 0;
    const int fits = like.Exact ? 2 : 1;
    if (slot.Field == 0)
        return like.River == tavrino::Rivers[slot.Record] ? fits + 1 : like.River ? fits : -1;
    switch (tavrino::FieldOf(static_cast<tavrino::RiverField>(slot.Field + 1)).Value) {
    case tavrino::FieldValue::Place:
        return like.Place ? fits : -1;
    case tavrino::FieldValue::Country:
        return like.Country ? fits : -1;
    default:
        return like.River ? fits : -1;
    }
}

Alignment Aligner::Aligned() {
    const Lines& lines = fits_.Source();
    const LineFits& fit = fits_;
    // Set again below, before it is read.
    State state = std::move(settled_);
    Alignment& alignment = state.alignment;
    Walk& walk = state.walk;
    std::optional<Walk>& previous = state.previous;
    alignment.Slots.resize(lines.size());
    state.weighed.resize(lines.size());
    std::vector<std::size_t> nextStart(lines.size() + 1, lines.size());
    for (std::size_t i = lines.size(); i-- > 0;)
        nextStart[i] = lines[i].Quiz && lines[i].Quiz->Field == 0 ? i : nextStart[i + 1];
    const auto apply = [&](Mend kind) {
        alignment.Steps.push_back({kind == Mend::Extra, walk.next, walk.slot});
        walk = Mended(walk, kind);
        previous.reset();
    };
    const auto keepsTheNextRecord = [&](const Walk& at, Mend mend) {
        return KeepsTheNextRecord(lines, nextStart, at, mend);
    };
    bool settled = false;
    // Every choice weighs the lines from the one before the walk on, up to Window after it.
    const auto settle = [&] {
        if (!settled && walk.next + Window + 1 >= lines.size()) {
            settled_ = state;
            settled = true;
        }
    };
    while (Ready(lines, walk)) {
        settle();
        const FileLine& line = lines[walk.next];
        if (LfCrTakenOut(line, walk.slot) && keepsTheNextRecord(walk, Mend::Extra)) {
            apply(Mend::Extra);
            continue;
        }
        if (!state.weighed[walk.next] && fit(walk.next, walk.slot) < 0) {
            state.weighed[walk.next] = true;
            const Choice choice = Decide(fit, walk, previous);
            if (choice.mend != Mend::None &&
                keepsTheNextRecord(choice.atPrevious ? *previous : walk, choice.mend)) {
                if (choice.atPrevious) {
                    walk = *previous;
                    alignment.Slots[walk.next].reset();
                    state.weighed[walk.next] = true;
                }
                apply(choice.mend);
                continue;
            }
        }
        alignment.Slots[walk.next] = walk.slot;
        previous = walk;
        ++walk.next;
        NextSlot(walk.slot);
    }
    settle();
    if (!settled)
        settled_ = state;
    alignment.End = walk.slot;
    alignment.AfterRecords = FirstAfterRecords(lines, walk);
    return std::move(alignment);
}

Alignment Align(const LineFits& fits) {
    return Aligner(fits).Aligned();
}

Alignment QuizReading(const Lines& lines) {
    Alignment alignment;
    alignment.Slots.reserve(lines.size());
    Walk walk;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        alignment.Slots.push_back(lines[i].Quiz);
        if (lines[i].Quiz) {
            walk.next = i + 1;
            walk.slot = *lines[i].Quiz;
            NextSlot(walk.slot);
        }
    }
    alignment.End = walk.slot;
    alignment.AfterRecords = FirstAfterRecords(lines, walk);
    return alignment;
}

} // namespace flesscheck
