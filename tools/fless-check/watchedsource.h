#pragma once

#include "data/bytesource.h"
#include "data/rivers.h"

#include <optional>
#include <vector>

namespace flesscheck {

// Hands a source's bytes on to the river parser and follows their line ends by the data file's rules, for
// two things the parser does not tell: which empty lines an LF followed by CR made, and whether a read
// that fails comes after the last byte the quiz itself reads.
class WatchedSource final : public tavrino::ByteSource {
public:
    explicit WatchedSource(tavrino::ByteSource& source) : source_(source) {}

    // Throws a failure of the source, unless the quiz would be done reading by then: that failure is
    // kept, and the input ends there.
    std::size_t Read(std::span<char> buffer) override;

    // The quiz reads up to the end of this line (the last of the fifteenth record) and no further.
    void QuizStopsAfter(long long line) { quizLastLine_ = line; }

    // Whether `line`, which the parser has just taken, is the empty line between an LF and a CR.
    bool MadeByLfCr(long long line) const;

    struct LateFailure {
        tavrino::EInOutError Error;
        long long Line; // the line that was being read
    };
    // A failing read that the quiz would not have made.
    const std::optional<LateFailure>& Late() const { return late_; }

private:
    void Follow(std::span<const char> bytes);
    bool QuizDone() const;

    tavrino::ByteSource& source_;
    std::optional<long long> quizLastLine_;
    std::optional<LateFailure> late_;
    long long lineEnds_ = 0;
    bool afterLf_ = false;   // the current line began after a lone LF
    bool lineEmpty_ = true;  // the current line has no bytes yet
    bool pendingCr_ = false; // the last byte was a CR, which an LF next would join
    bool marked_ = false;    // a byte 26 ended the input
    // The empty lines between LF and CR in the two latest reads: the parser takes a line from the bytes
    // of the latest read, so older ones are never asked about.
    std::vector<long long> lfCrLines_;
    std::vector<long long> olderLfCrLines_;
};

} // namespace flesscheck
