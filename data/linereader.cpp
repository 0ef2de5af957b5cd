// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/linereader.h"

#include <cstring>
#include <new>
#include <span>
#include <stdexcept>

namespace tavrino {

LineReader::LineReader(ByteSource& source) : source_(source) {}

bool LineReader::Refill() {
    if (sourceEnded_)
        return false;
    consumed_ += end_;
    begin_ = 0;
    end_ = 0;
    try {
        end_ = source_.Read(std::span(buffer_).first<ChunkSize>());
    } catch (const EInOutError& error) {
        failure_.emplace(ReadFailure{error, LineNumber(), consumed_});
        if (!keepFailure_)
            throw;
    }
    std::memset(buffer_.data() + end_, '\n', buffer_.size() - ChunkSize);
    sourceEnded_ = end_ == 0;
    return !sourceEnded_;
}

// A line that runs past the buffer is often the rest of the input: room for all of it at once is one
// allocation and no copying as it grows. The size is only a hint, so a refusal leaves the usual growth.
void LineReader::ReserveRest(std::string& line) {
    const auto left = source_.SizeLeft();
    if (!left || *left > line.max_size() - line.size())
        return;
    try {
        line.reserve(line.size() + static_cast<std::size_t>(*left));
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

std::string_view LineReader::TakeLongLine(std::string& spill) {
    spill.assign(buffer_.data() + begin_, buffer_.data() + end_);
    begin_ = end_;
    ReserveRest(spill);
    while (Available()) {
        const char* start = buffer_.data() + begin_;
        const char* stop = buffer_.data() + end_;
        const char* found = FindLineEnd(start, stop);
        spill.append(start, static_cast<std::size_t>(found - start));
        begin_ = static_cast<std::size_t>(found - buffer_.data());
        if (found != stop) {
            metMark_ = *found == EndOfFileMark;
            break;
        }
    }
    lineStop_ = Offset();
    return spill;
}

LineEnd LineReader::SkipOtherLineEnd() {
    if (AtEnd())
        return metMark_ ? LineEnd::Mark : LineEnd::None;
    const char end = buffer_[begin_++];
    ++lineEnds_;
    if (end == '\n')
        return LineEnd::Lf;
    if (Available() && buffer_[begin_] == '\n') {
        ++begin_;
        return LineEnd::CrLf;
    }
    return LineEnd::Cr;
}

bool LineReader::BytesAfterMark() {
    ++begin_;
    return Available();
}

} // namespace tavrino
