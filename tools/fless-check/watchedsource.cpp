// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/watchedsource.h"

#include <algorithm>

namespace flesscheck {

std::size_t WatchedSource::Read(std::span<char> buffer) {
    if (replaying_) {
        const std::size_t size = std::min(buffer.size(), kept_.size() - replayed_);
        std::copy_n(kept_.begin() + static_cast<std::ptrdiff_t>(replayed_), size, buffer.begin());
        replayed_ += size;
        replaying_ = replayed_ < kept_.size();
        if (size > 0)
            return size;
    }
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
    kept_.erase(0, lineStart_);
    keptLine_ = lineEnds_ + 1;
    keptAfterCr_ = pendingCr_;
    lineStart_ = 0;
    const std::size_t from = kept_.size();
    kept_.append(buffer.data(), size);
    olderLfCrLines_.swap(lfCrLines_);
    lfCrLines_.clear();
    Follow(from);
    return size;
}

void WatchedSource::Follow(std::size_t from) {
    for (std::size_t i = from; i < kept_.size() && !marked_;) {
        const char byte = kept_[i];
        if (pendingCr_ && byte == '\n') {
            pendingCr_ = false;
            lineStart_ = ++i;
            continue;
        }
        pendingCr_ = false;
        if (byte == '\x1a') {
            marked_ = true;
            break;
        }
        if (byte != '\n' && byte != '\r') {
            // The bytes of a line matter only in that there are some, so a run of them is passed over whole.
            lineEmpty_ = false;
            i = static_cast<std::size_t>(
                std::find_if(kept_.begin() + static_cast<std::ptrdiff_t>(i), kept_.end(),
                             [](char c) { return c == '\n' || c == '\r' || c == '\x1a'; }) -
                kept_.begin());
            continue;
        }
        if (byte == '\r' && afterLf_ && lineEmpty_)
            lfCrLines_.push_back(lineEnds_ + 1);
        ++lineEnds_;
        afterLf_ = byte == '\n';
        pendingCr_ = byte == '\r';
        lineEmpty_ = true;
        lineStart_ = ++i;
    }
}

void WatchedSource::Rewind(long long line) {
    // An LF that joins the CR before it ends no line of its own.
    std::size_t at = keptAfterCr_ && kept_.starts_with('\n') ? 1 : 0;
    for (long long n = keptLine_; n < line && at < kept_.size(); ++n) {
        at = kept_.find_first_of("\r\n", at);
        if (at == std::string::npos) {
            at = kept_.size();
            break;
        }
        at += kept_.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    replayed_ = at;
    replaying_ = true;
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
