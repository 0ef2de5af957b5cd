// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/bytesource.h"
#include "data/rivers.h"

#include <optional>
#include <string>
#include <vector>

namespace flesscheck {

// Hands a source's bytes on to the river parser and follows their line ends by the data file's rules, for
// what the parser does not tell: which empty lines an LF followed by CR made, whether a read that fails
// comes after the last byte the quiz itself reads, and the lines after the fifteenth record.
class WatchedSource final : public tavrino::ByteSource {
public:
    explicit WatchedSource(tavrino::ByteSource& source) : source_(source) {}

    // Throws a failure of the source, unless the quiz would be done reading by then: that failure is
    // kept, and the input ends there.
    std::size_t Read(std::span<char> buffer) override;

    // The quiz reads up to the end of this line (the last of the fifteenth record) and no further.
    void QuizStopsAfter(long long line) { quizLastLine_ = line; }

    // Whether `line`, which a reader has just taken, is the empty line between an LF and a CR.
    bool MadeByLfCr(long long line) const;

    // Serves again, from the next read on, the bytes from the start of `line`, the last line the parser
    // took, and then goes on with the source: for reading on where the parser stopped.
    void Rewind(long long line);

    struct LateFailure {
        tavrino::EInOutError Error;
        long long Line; // the line that was being read
    };
    // A failing read that the quiz would not have made.
    const std::optional<LateFailure>& Late() const { return late_; }

private:
    void Follow(std::size_t from);
    bool QuizDone() const;

    tavrino::ByteSource& source_;
    std::optional<long long> quizLastLine_;
    std::optional<LateFailure> late_;
    long long lineEnds_ = 0;
    bool afterLf_ = false;   // the current line began after a lone LF
    bool lineEmpty_ = true;  // the current line has no bytes yet
    bool pendingCr_ = false; // the last byte was a CR, which an LF next would join
    bool marked_ = false;    // a byte 26 ended the input
    // The bytes from the start of the line that was under way when the latest read began: the parser
    // takes its lines from the latest read, so any line it took starts in here.
    std::string kept_;
    long long keptLine_ = 1;    // the line kept_ starts with
    bool keptAfterCr_ = false;  // kept_ starts right after a CR
    std::size_t lineStart_ = 0; // where in kept_ the current line starts
    std::size_t replayed_ = 0;  // how much of kept_ is served again after Rewind
    bool replaying_ = false;
    // The empty lines between LF and CR in the two latest reads, which are the only ones asked about.
    std::vector<long long> lfCrLines_;
    std::vector<long long> olderLfCrLines_;
};

} // namespace flesscheck
