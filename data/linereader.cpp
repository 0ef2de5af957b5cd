// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/linereader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

namespace tavrino {

namespace {

constexpr char EndOfFileMark = '\x1a';

bool EndsLine(char c) {
    return c == '\n' || c == '\r' || c == EndOfFileMark;
}

// The first LF, CR or byte 26 in [from, to), or to. Eight bytes at a time: all three lie below 27, and
// one test on a word marks its bytes below 27, the first of them exactly; the rare other bytes below 27
// (a tab, say) are passed over one by one.
const char* FindLineEnd(const char* from, const char* to) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Ones = 0x0101010101010101;
        constexpr std::uint64_t Highs = 0x8080808080808080;
        while (to - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, sizeof word);
            const std::uint64_t below = (word - Ones * 27) & ~word & Highs;
            if (below == 0) {
                from += 8;
                continue;
            }
            from += std::countr_zero(below) / 8;
            if (EndsLine(*from))
                return from;
            ++from;
        }
    }
    return std::find_if(from, to, EndsLine);
}

} // namespace

LineReader::LineReader(ByteSource& source) : source_(source) {}

// At least one unread byte is in the buffer; refills it from the source when it is used up.
bool LineReader::Available() {
    if (begin_ < end_)
        return true;
    if (sourceEnded_)
        return false;
    consumed_ += end_;
    begin_ = 0;
    end_ = 0;
    try {
        end_ = source_.Read(buffer_);
    } catch (const EInOutError& error) {
        failure_.emplace(ReadFailure{error, LineNumber(), consumed_});
        if (!keepFailure_)
            throw;
    }
    sourceEnded_ = end_ == 0;
    return !sourceEnded_;
}

bool LineReader::AtEnd() {
    if (metMark_ || !Available())
        return true;
    metMark_ = buffer_[begin_] == EndOfFileMark;
    return metMark_;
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

bool LineReader::TakeLine(std::string& line) {
    line.clear();
    if (AtEnd())
        return false;
    lastLine_ = LineNumber();
    lineStart_ = Offset();
    bool reserved = false;
    while (Available()) {
        const char* start = buffer_.data() + begin_;
        const char* stop = buffer_.data() + end_;
        const char* found = FindLineEnd(start, stop);
        line.append(start, static_cast<std::size_t>(found - start));
        begin_ = static_cast<std::size_t>(found - buffer_.data());
        if (found != stop) {
            metMark_ = *found == EndOfFileMark;
            break;
        }
        if (!reserved) {
            ReserveRest(line);
            reserved = true;
        }
    }
    lineStop_ = Offset();
    return true;
}

LineEnd LineReader::SkipLineEnd() {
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
