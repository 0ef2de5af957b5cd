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

// The first LF, CR or byte 26 in [from, to), or to. Eight bytes at a time: all three lie below 27, and
// one test on a word marks its bytes below 27, the first of them exactly; the rare other bytes below 27
// (a tab, say) are passed over one by one.
inline const char* FindLineEnd(const char* from, const char* to) {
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
            if (LineReader::EndsLine(*from))
                return from;
            ++from;
        }
    }
    return std::find_if(from, to, LineReader::EndsLine);
}

} // namespace

LineReader::LineReader(ByteSource& source) : source_(source) {}

bool LineReader::Refill() {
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

std::optional<std::string_view> LineReader::TakeLine(std::string& spill) {
    if (AtEnd())
        return std::nullopt;
    lastLine_ = LineNumber();
    lineStart_ = Offset();
    const char* start = buffer_.data() + begin_;
    const char* stop = buffer_.data() + end_;
    const char* found = FindLineEnd(start, stop);
    begin_ = static_cast<std::size_t>(found - buffer_.data());
    if (found != stop) {
        // The whole line is in the buffer, as most are: no copy.
        metMark_ = *found == EndOfFileMark;
        lineStop_ = Offset();
        return std::string_view(start, static_cast<std::size_t>(found - start));
    }
    spill.assign(start, found);
    ReserveRest(spill);
    while (Available()) {
        start = buffer_.data() + begin_;
        stop = buffer_.data() + end_;
        found = FindLineEnd(start, stop);
        spill.append(start, static_cast<std::size_t>(found - start));
        begin_ = static_cast<std::size_t>(found - buffer_.data());
        if (found != stop) {
            metMark_ = *found == EndOfFileMark;
            break;
        }
    }
    lineStop_ = Offset();
    return std::string_view(spill);
}

bool LineReader::BytesAfterMark() {
    ++begin_;
    return Available();
}

} // namespace tavrino
