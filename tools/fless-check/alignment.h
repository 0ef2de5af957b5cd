// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/river-parser.h"
#include "data/river-records.h"
#include "tools/fless-check/diagnosis.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace flesscheck {

using tavrino::FieldsPerRecord;
using tavrino::RiverField;

// A field of a record: record 1 to 15, and one of its six fields.
struct Slot {
    int Record;
    RiverField Field;
    bool operator==(const Slot&) const = default;
};

// Where a slot stands among all the fields, from record 1's river on.
constexpr int FieldIndex(Slot slot) {
    return (slot.Record - 1) * FieldsPerRecord + static_cast<int>(slot.Field) -
           static_cast<int>(RiverField::River);
}

// The field after slot's, in its record or at the start of the next.
constexpr void NextSlot(Slot& slot) {
    if (slot.Field == RiverField::MouthRiver) {
        slot.Field = RiverField::River;
        ++slot.Record;
    } else
        slot.Field = static_cast<RiverField>(static_cast<int>(slot.Field) + 1);
}

// One line of the file, as far as the river parser read it.
struct FileLine {
    long long Number;
    std::optional<std::string_view> Bytes; // nothing for a line after the fifteenth record, which goes unread
    bool MadeByLfCr = false;               // the empty line between an LF and a CR
    std::optional<Slot> Quiz = {};         // the field the quiz put it in
    std::optional<Word> Exact = {};        // the ExactWord of its bytes
};

// Whether the quiz takes the line in that slot as it stands, which the line's diagnosis would find nothing
// wrong with. Here, so that a caller inlines it: every line is asked.
inline bool Accepted(const FileLine& line, Slot slot) {
    if (!line.Exact)
        return false;
    if (slot.Field == RiverField::River)
        return line.Exact->Value == tavrino::FieldValue::River && line.Exact->River == slot.Record;
    return line.Exact->Value == tavrino::FieldOf(slot.Field).Value;
}

// A line too many or too few inside a record, which puts every later line into the wrong field.
struct Step {
    bool Extra;     // a line too many, else one too few
    std::size_t At; // the line too many, or the first line after the one missing
    Slot Where;     // the field the extra line takes, or the field that lacks its line
};

// How far a reading of the lines gets.
struct Reach {
    Slot End; // the next field to fill when the lines ran out: record 16's river once all are full
    std::optional<std::size_t> AfterRecords; // the first line that is not empty after the fifteenth record
};

struct Alignment : Reach {
    std::vector<std::optional<Slot>>
        Slots; // per line; nothing for a skipped or extra line, or one after the records
    std::vector<Step> Steps;
};

// How far the quiz reads, which files each line in the field it put the line in (FileLine::Quiz), as the
// parser told.
Reach QuizReach(const std::vector<FileLine>& lines);

// How well each of the lines fits each field, worked out once per line and kept while the lines grow at
// their end, as lining up weighs the same lines many times over.
class LineFits {
public:
    explicit LineFits(const std::vector<FileLine>& lines);

    // When line `index` looks like what the slot's field holds, +1, or +2 when it is spelt right, and one
    // more for the record's own river name; -1 when it is empty or looks like something else, 0 when it
    // looks like nothing known.
    int operator()(std::size_t index, Slot slot) const {
        // A name or code as it stands is told by what it is alone, here, so that it is inlined: a line that
        // is right is weighed on every walk over it.
        if (const auto& word = lines_[index].Exact) {
            if (slot.Field != RiverField::River)
                return word->Value == tavrino::FieldOf(slot.Field).Value ? 2 : -1;
            return word->Value != tavrino::FieldValue::River ? -1 : word->River == slot.Record ? 3 : 2;
        }
        return Weighed(index, slot);
    }

    const std::vector<FileLine>& Source() const { return lines_; }

    // What line `index` looks like, when it has been weighed. A line that is a name or code as it stands is
    // told by its ExactWord alone, and not weighed.
    const Likeness* Known(std::size_t index) const {
        return index < likeness_.size() && likeness_[index] ? &*likeness_[index] : nullptr;
    }

private:
    // The fit of a line that is no name or code as it stands, by what it looks like.
    int Weighed(std::size_t index, Slot slot) const;

    const std::vector<FileLine>& lines_;
    mutable std::vector<std::optional<Likeness>> likeness_;
};

// Where the reading stands: the next line, and the field it goes to.
struct Walk {
    std::size_t Next = 0;
    Slot Into{1, RiverField::River};
};

// The lines in records as the editor meant them: read by the quiz's rules, but where a line too many or too
// few makes the later lines fit their fields far better once it is taken out or put in, it is.
// Lines that come at the end later are lined up from where the walk last weighed every line its choices
// may weigh, so that a file read on in steps is not lined up from its start at every step. The lines may
// only grow at their end, and their last one be given its bytes, as a line after the records is once the
// parser reads on: no choice before that point weighs it.
class Aligner {
public:
    explicit Aligner(const LineFits& fits) : fits_(fits) {}

    // The lines as they are now, lined up; valid until the next call.
    const Alignment& Aligned();

private:
    struct Settled {
        Walk Reached;
        std::optional<Walk> Previous;
        std::size_t Steps = 0;
    };
    // What a line's entries held before the walk past the settled point changed them.
    struct Undo {
        std::size_t Line;
        std::optional<Slot> Held;
        bool Weighed;
    };

    // Every line the walk passes sets its entries, so these are here to be inlined.
    void SetSlot(std::size_t line, std::optional<Slot> slot) {
        if (settled_)
            Remember(line);
        alignment_.Slots[line] = slot;
    }
    void SetWeighed(std::size_t line) {
        if (settled_)
            Remember(line);
        weighed_[line] = true;
    }
    void Remember(std::size_t line);
    void Resume();

    const LineFits& fits_;
    Alignment alignment_;
    // Per line, whether it was weighed for a mend: a byte, as it is read on every line.
    std::vector<char> weighed_;
    Walk walk_;
    std::optional<Walk> previous_;       // before the line last put into a field, unless a mend came between
    std::vector<std::size_t> nextStart_; // per line, the first line from it on that starts a quiz record
    // No line that comes later can change the walk up to here; what the walk changed after it is undone
    // before the walk goes on from there.
    std::optional<Settled> settled_;
    std::vector<Undo> undo_;
};

Alignment Align(const LineFits& fits);

} // namespace flesscheck
