#include "tools/fless-check/watchedsource.h"

#include <algorithm>

namespace flesscheck {

std::size_t WatchedSource::Read(std::span<char> buffer) {
    if (late_)
        return 0;
    std::size_t size = 0;
    try {
        size = source_.Read(buffer);
    } catch (const tavrino::EInOutError& error) {
        if (!QuizDone())
            throw;
        late_.emplace(LateFailure{error, lineEnds_ + 1});
        return 0;
    }
    olderLfCrLines_.swap(lfCrLines_);
    lfCrLines_.clear();
    Follow(buffer.first(size));
    return size;
}

void WatchedSource::Follow(std::span<const char> bytes) {
    for (const char byte : bytes) {
        if (marked_)
            return;
        const bool joined = pendingCr_ && byte == '\n';
        pendingCr_ = false;
        if (joined)
            continue;
        switch (byte) {
        case '\n':
        case '\r':
            if (byte == '\r' && afterLf_ && lineEmpty_)
                lfCrLines_.push_back(lineEnds_ + 1);
            ++lineEnds_;
            afterLf_ = byte == '\n';
            pendingCr_ = byte == '\r';
            lineEmpty_ = true;
            break;
        case '\x1a':
            marked_ = true;
            break;
        default:
            lineEmpty_ = false;
        }
    }
}

// The quiz reads nothing past a byte 26, nor past the line end of its last line; after a CR it still
// looks at the next byte for an LF.
bool WatchedSource::QuizDone() const {
    if (marked_)
        return true;
    return quizLastLine_ && (lineEnds_ > *quizLastLine_ || (lineEnds_ == *quizLastLine_ && !pendingCr_));
}

bool WatchedSource::MadeByLfCr(long long line) const {
    for (const auto* lines : {&lfCrLines_, &olderLfCrLines_})
        if (std::find(lines->begin(), lines->end(), line) != lines->end())
            return true;
    return false;
}

} // namespace flesscheck
