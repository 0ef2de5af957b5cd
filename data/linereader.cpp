// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/linereader.h"

#include <algorithm>

namespace tavrino {

namespace {
constexpr char EndOfFileMark = '\x1a';
}

LineReader::LineReader(ByteSource& source) : source_(source) {}

// At least one unread byte is in the buffer; refills it from the source when it is used up.
bool LineReader::Available() {
    if (begin_ < end_)
        return true;
    if (sourceEnded_)
        return false;
    begin_ = 0;
    end_ = source_.Read(buffer_);
    sourceEnded_ = end_ == 0;
    return !sourceEnded_;
}

bool LineReader::AtEnd() {
    if (metMark_ || !Available())
        return true;
    metMark_ = buffer_[begin_] == EndOfFileMark;
    return metMark_;
}

bool LineReader::TakeLine(std::string& line) {
    line.clear();
    if (AtEnd())
        return false;
    lastLine_ = LineNumber();
    while (Available()) {
        const auto start = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
        const auto stop = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
        const auto found =
            std::find_if(start, stop, [](char c) { return c == '\n' || c == '\r' || c == EndOfFileMark; });
        line.append(start, found);
        begin_ = static_cast<std::size_t>(found - buffer_.begin());
        if (found != stop) {
            metMark_ = *found == EndOfFileMark;
            break;
        }
    }
    return true;
}

void LineReader::SkipLineEnd() {
    if (AtEnd())
        return;
    const char end = buffer_[begin_++];
    ++lineEnds_;
    if (end == '\r' && Available() && buffer_[begin_] == '\n')
        ++begin_;
}

bool LineReader::BytesAfterMark() {
    ++begin_;
    return Available();
}

} // namespace tavrino
