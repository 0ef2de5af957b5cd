// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/alignment.h"

#include "data/river-records.h"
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

bool Skipped(const FileLine& line) {
    return line.Bytes && tavrino::SkippedWhereARecordStarts(*line.Bytes);
}

// Skips the empty lines where a record starts, as the quiz does; false when no line is left for a field.
bool Ready(const Lines& lines, Walk& walk) {
    if (walk.Into.Record > tavrino::AskedRivers)
        return false;
    while (walk.Into.Field == RiverField::River && walk.Next < lines.size() && Skipped(lines[walk.Next]))
        ++walk.Next;
    return walk.Next < lines.size();
}

// An editor that splits lines at LF alone meant LF CR as one line end, so the empty line it makes inside a
// record is one too many.
bool LfCrTakenOut(const FileLine& line, Slot slot) {
    return line.MadeByLfCr && slot.Field != RiverField::River;
}

enum class Mend { None, Extra, Missing };

// The walk once `mend` is done at it.
Walk Mended(Walk walk, Mend mend) {
    if (mend == Mend::Extra)
        ++walk.Next;
    else
        NextSlot(walk.Into);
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
    while (Ready(lines, walk) && walk.Next < until) {
        if (!LfCrTakenOut(lines[walk.Next], walk.Into)) {
            score += fit(walk.Next, walk.Into);
            NextSlot(walk.Into);
        }
        ++walk.Next;
    }
    // Where the file ends, a reading that leaves fields of the records empty misfits each of them, and one
    // that leaves lines after the fifteenth record misfits each of those, as a line of the wrong kind would:
    // else a line taken out or put in near the end would cost nothing for the field or the line it leaves
    // over.
    if (walk.Next >= lines.size() && walk.Into.Record <= tavrino::AskedRivers && !lines.empty() &&
        lines.back().Bytes)
        score -= FieldIndex({tavrino::AskedRivers + 1, RiverField::River}) - FieldIndex(walk.Into);
    if (walk.Into.Record > tavrino::AskedRivers)
        for (std::size_t i = walk.Next; i < std::min(until, lines.size()); ++i)
            score -= lines[i].Bytes && !Skipped(lines[i]) ? 1 : 0;
    return score;
}

// A line that the quiz reads as the first line of its record and that names that record's river.
bool Anchors(const FileLine& line) {
    return line.Quiz && line.Quiz->Field == RiverField::River && Accepted(line, *line.Quiz);
}

// Whether a mend at `at`, which leaves the walk at `walk`, leaves the first record that the quiz starts from
// there where the quiz reads it, when that record's first line names its river. A single line in its right
// place can be chance, but the next record's first line in its place means the quiz is in step, and no guess
// at what the editor meant may move it. nextStart[i] is the first line from line i on that the quiz reads as
// the first of a record, or None.
constexpr std::size_t None = static_cast<std::size_t>(-1);
bool KeepsTheNextRecord(const Lines& lines, const std::vector<std::size_t>& nextStart, const Walk& at,
                        Walk walk) {
    const std::size_t start = at.Next < nextStart.size() ? nextStart[at.Next] : None;
    if (start == None || !Anchors(lines[start]))
        return true;
    while (Ready(lines, walk) && walk.Next <= start) {
        const FileLine& line = lines[walk.Next];
        if (line.Quiz == walk.Into)
            return true; // back in step with the quiz from here on
        if (walk.Next == start)
            return false;
        if (!LfCrTakenOut(line, walk.Into))
            NextSlot(walk.Into);
        ++walk.Next;
    }
    return false;
}

struct Choice {
    Mend Mending = Mend::None;
    bool AtPrevious = false;
};

// Whether a line too many or too few, at this line or the one before, explains the lines that follow
// far better than a bad value at this line does.
Choice Decide(const LineFits& fit, const Walk& walk, const std::optional<Walk>& previous) {
    const Lines& lines = fit.Source();
    const Walk from = previous.value_or(walk);
    const std::size_t until = std::min(lines.size(), from.Next + Window + 1);
    const int before = previous ? fit(previous->Next, previous->Into) : 0;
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

// The empty lines in a row from line `from` on that an editor put in by hand: not those of LF CR line ends.
std::size_t EmptyRun(const Lines& lines, std::size_t from) {
    std::size_t end = from;
    while (end < lines.size() && lines[end].Bytes && lines[end].Bytes->empty() && !lines[end].MadeByLfCr)
        ++end;
    return end - from;
}

// Whether taking out `run` empty lines inside a record at walk explains the lines after them far better than
// reading them as empty values, as the quiz does; a line too many at a time would not, as each of the others
// still misfits.
bool EmptyRunTakenOut(const LineFits& fit, const Walk& walk, std::size_t run) {
    const Lines& lines = fit.Source();
    const std::size_t until = std::min(lines.size(), walk.Next + run + Window + 1);
    Walk after = walk;
    after.Next += run;
    return Score(fit, after, Mend::None, until) - 1 >= Score(fit, walk, Mend::None, until) + Margin;
}

// The first line after the fifteenth record that the quiz would not pass over, once the walk has filled it.
std::optional<std::size_t> FirstAfterRecords(const Lines& lines, const Walk& walk) {
    if (walk.Into.Record <= tavrino::AskedRivers)
        return std::nullopt;
    const auto after = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(walk.Next), lines.end(),
                                    [](const FileLine& line) { return !Skipped(line); });
    if (after == lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(after - lines.begin());
}

// How well a value of these kinds fits the slot's field, as LineFits tells: `fits` when it is of the field's
// kind, and one more for the record's own river as its name; -1 when it is of another kind.
int FitOf(Slot slot, bool place, bool country, bool river, bool ownRiver, int fits) {
    if (slot.Field == RiverField::River)
        return ownRiver ? fits + 1 : river ? fits : -1;
    switch (tavrino::FieldOf(slot.Field).Value) {
    case tavrino::FieldValue::Place:
        return place ? fits : -1;
    case tavrino::FieldValue::Country:
        return country ? fits : -1;
    default:
        return river ? fits : -1;
    }
}

} // namespace

LineFits::LineFits(const std::vector<FileLine>& lines) : lines_(lines) {}

int LineFits::Weighed(std::size_t index, Slot slot) const {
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
    return FitOf(slot, like.Place, like.Country, like.River.has_value(),
                 like.River == tavrino::Rivers[slot.Record], like.Exact ? 2 : 1);
}

void Aligner::Remember(std::size_t line) {
    undo_.push_back({line, alignment_.Slots[line], weighed_[line] != 0});
}

void Aligner::Resume() {
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) {
        alignment_.Slots[undo->Line] = undo->Held;
        weighed_[undo->Line] = static_cast<char>(undo->Weighed);
    }
    undo_.clear();
    alignment_.Steps.resize(settled_->Steps);
    walk_ = settled_->Reached;
    previous_ = settled_->Previous;
    settled_.reset();
}

const Alignment& Aligner::Aligned() {
    const Lines& lines = fits_.Source();
    const LineFits& fit = fits_;
    if (settled_)
        Resume();
    // As much room as the lines have, so that growing lines seldom move these, and a step in every line of
    // the records, as one LF CR line end after another makes.
    alignment_.Slots.reserve(lines.capacity());
    weighed_.reserve(lines.capacity());
    alignment_.Steps.reserve(tavrino::AskedRivers * FieldsPerRecord);
    undo_.reserve(4 * Window);
    alignment_.Slots.resize(lines.size());
    weighed_.resize(lines.size());
    // Only the lines that came since are looked at: the lines before them that have a record start after
    // them keep it.
    const std::size_t seen = nextStart_.size();
    nextStart_.resize(lines.size(), None);
    for (std::size_t i = lines.size(); i-- > seen;)
        nextStart_[i] = lines[i].Quiz && lines[i].Quiz->Field == RiverField::River ? i
                        : i + 1 < lines.size()                                     ? nextStart_[i + 1]
                                                                                   : None;
    if (seen < lines.size() && nextStart_[seen] != None)
        for (std::size_t i = seen; i-- > 0 && nextStart_[i] == None;)
            nextStart_[i] = nextStart_[seen];
    const auto apply = [&](Mend kind) {
        alignment_.Steps.push_back({kind == Mend::Extra, walk_.Next, walk_.Into});
        walk_ = Mended(walk_, kind);
        previous_.reset();
    };
    const auto keepsTheNextRecord = [&](const Walk& at, Mend mend) {
        return KeepsTheNextRecord(lines, nextStart_, at, Mended(at, mend));
    };
    // Every choice weighs the lines from the one before the walk on, up to Window after it.
    const auto settle = [&] {
        if (!settled_ && walk_.Next + Window + 1 >= lines.size())
            settled_ = Settled{walk_, previous_, alignment_.Steps.size()};
    };
    while (Ready(lines, walk_)) {
        settle();
        const FileLine& line = lines[walk_.Next];
        if (LfCrTakenOut(line, walk_.Into) && keepsTheNextRecord(walk_, Mend::Extra)) {
            apply(Mend::Extra);
            continue;
        }
        // Empty lines in a row inside a record are one mend, as no single line taken out explains the rest.
        if (const std::size_t run = EmptyRun(lines, walk_.Next);
            run >= 2 && walk_.Into.Field != RiverField::River && !weighed_[walk_.Next]) {
            Walk after = walk_;
            after.Next += run;
            if (EmptyRunTakenOut(fit, walk_, run) && KeepsTheNextRecord(lines, nextStart_, walk_, after)) {
                for (std::size_t k = 0; k < run; ++k)
                    apply(Mend::Extra);
                continue;
            }
        }
        if (!weighed_[walk_.Next] && fit(walk_.Next, walk_.Into) < 0) {
            SetWeighed(walk_.Next);
            const Choice choice = Decide(fit, walk_, previous_);
            if (choice.Mending != Mend::None &&
                keepsTheNextRecord(choice.AtPrevious ? *previous_ : walk_, choice.Mending)) {
                if (choice.AtPrevious) {
                    walk_ = *previous_;
                    SetSlot(walk_.Next, std::nullopt);
                    SetWeighed(walk_.Next);
                }
                apply(choice.Mending);
                continue;
            }
        }
        SetSlot(walk_.Next, walk_.Into);
        previous_ = walk_;
        ++walk_.Next;
        NextSlot(walk_.Into);
    }
    if (!settled_)
        settled_ = Settled{walk_, previous_, alignment_.Steps.size()};
    alignment_.End = walk_.Into;
    alignment_.AfterRecords = FirstAfterRecords(lines, walk_);
    return alignment_;
}

Alignment Align(const LineFits& fits) {
    return Aligner(fits).Aligned();
}

Reach QuizReach(const Lines& lines) {
    // The quiz files its lines in order, so its reading ends after the last line it filed.
    Walk walk;
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].Quiz) {
            walk.Next = i + 1;
            walk.Into = *lines[i].Quiz;
            NextSlot(walk.Into);
            break;
        }
    return {walk.Into, FirstAfterRecords(lines, walk)};
}

} // namespace flesscheck
