// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/line-reader.h"

#include <algorithm>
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

// Room for more bytes of a line that runs past the buffer. It grows eightfold, up to the rest of the input
// where the source can tell it: a line that is the rest of the file (a file without line ends) gets its exact
// room in a few steps that copy little, and a line among others holds room in proportion to itself, not to
// the lines after it. The room is a hint only, so a refusal leaves the string's own growth.
void LineReader::MakeRoom(std::string& line, std::size_t more) {
    const std::size_t needed = line.size() + more;
    if (needed <= line.capacity())
        return;
    std::size_t room =
        line.capacity() > line.max_size() / RoomGrowth ? line.max_size() : line.capacity() * RoomGrowth;
    // What the source has yet to give, and what the buffer holds that the line has not taken.
    if (const auto left = source_.SizeLeft(); left && *left <= line.max_size() - needed)
        room = std::min(room, needed + static_cast<std::size_t>(*left) + (end_ - begin_ - more));
    try {
        line.reserve(std::max(room, needed));
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

std::string_view LineReader::TakeLongLine(std::string& spill) {
    try {
        spill.assign(buffer_.data() + begin_, buffer_.data() + end_);
        begin_ = end_;
        while (Available()) {
            const char* start = buffer_.data() + begin_;
            const char* stop = buffer_.data() + end_;
            const char* found = FindLineEnd(start, stop);
            MakeRoom(spill, static_cast<std::size_t>(found - start));
            spill.append(start, static_cast<std::size_t>(found - start));
            begin_ = static_cast<std::size_t>(found - buffer_.data());
            if (found != stop) {
                metMark_ = *found == EndOfFileMark;
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        throw LineOutOfMemory(lastLine_);
    }
    // A line that ended far short of its room gives the rest back, so that a kept line holds at most about
    // twice itself.
    if (spill.capacity() / 2 > spill.size())
        spill.shrink_to_fit();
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
