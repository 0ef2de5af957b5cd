// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/byte-source.h"
#include "data/io-errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace tavrino {

// What ended a line.
enum class LineEnd {
    Lf,
    Cr,
    CrLf,
    Mark, // a byte 26, which also ends the input
    None, // the end of the input
};

// A read that failed, and where: the line being read and the offset of the byte it would have given.
struct ReadFailure {
    EInOutError Error;
    long long Line;
    std::uint64_t Offset;
};

// A line too long for the memory there is, such as one of a file without line ends that never ends: the input
// cannot be read. Still a std::bad_alloc, for those who catch that, and one that names the true line.
class LineOutOfMemory : public std::bad_alloc {
public:
    explicit LineOutOfMemory(long long line)
        : Line(line), message_("line " + std::to_string(line) + " does not fit in memory") {}
    const char* what() const noexcept override { return message_.c_str(); }
    long long Line;

private:
    std::string message_;
};

// Splits a byte source into lines by the data file's own rules, which no library follows: a line ends at
// LF, CR or CR LF (so LF CR is two ends), and byte 26 ends the input for good. This is the one place that
// knows those bytes. Reads in chunks, so a line may be of any length and nothing past the last line asked
// for is read.
class LineReader {
public:
    explicit LineReader(ByteSource& source);

    // No byte is left, or the next one is byte 26.
    bool AtEnd() {
        if (metMark_ || !Available())
            return true;
        if (buffer_[begin_] != EndOfFileMark)
            return false;
        metMark_ = true;
        return true;
    }

    // The bytes up to the next line end, byte 26 or the end of the input, or nothing when the input was
    // already at its end; LineOutOfMemory when memory cannot hold them. They are a view into the reader's
    // buffer, valid until it reads again, or, for a line that runs past the buffer, into spill, which is then
    // replaced.
    std::optional<std::string_view> TakeLine(std::string& spill) {
        if (AtEnd())
            return std::nullopt;
        lastLine_ = LineNumber();
        lineStart_ = Offset();
        const char* start = buffer_.data() + begin_;
        const char* stop = buffer_.data() + end_;
        const char* found = FindLineEnd(start, stop);
        if (found == stop)
            return TakeLongLine(spill);
        // The whole line is in the buffer, as most are: no copy.
        begin_ = static_cast<std::size_t>(found - buffer_.data());
        metMark_ = *found == EndOfFileMark;
        lineStop_ = Offset();
        return std::string_view(start, static_cast<std::size_t>(found - start));
    }

    // Skips the line end that stopped TakeLine and says what it was; a byte 26 stays where it is.
    LineEnd SkipLineEnd() {
        // Most lines end in an LF that TakeLine found in the buffer.
        if (begin_ < end_ && buffer_[begin_] == '\n') {
            ++begin_;
            ++lineEnds_;
            return LineEnd::Lf;
        }
        return SkipOtherLineEnd();
    }

    // Whether SkipLineEnd must read on to tell CR from CR LF, which replaces the buffer that the view of
    // the last line points into.
    bool SkipLineEndReads() const { return end_ - begin_ == 1 && buffer_[begin_] == '\r'; }

    static bool EndsLine(char c) { return c == '\n' || c == '\r' || c == EndOfFileMark; }

    // The number of the line that TakeLine reads next, counted from 1.
    long long LineNumber() const { return lineEnds_ + 1; }

    // The number of the last line TakeLine took; 0 before the first.
    long long LastLine() const { return lastLine_; }

    // Where the last line TakeLine took starts, and where its bytes stop, as offsets into the input.
    std::uint64_t LineStart() const { return lineStart_; }
    std::uint64_t LineStop() const { return lineStop_; }

    // A byte 26 has been met.
    bool MetMark() const { return metMark_; }

    // Whether any byte follows the byte 26 just met. Reads past it, so nothing else may be called after.
    bool BytesAfterMark();

    // From now on a failing read ends the input instead of throwing.
    void EndInputOnFailure() { keepFailure_ = true; }
    // The read that failed, thrown or not.
    const std::optional<ReadFailure>& Failure() const { return failure_; }

private:
    static constexpr char EndOfFileMark = '\x1a';

    // The first LF, CR or byte 26 in [from, to), or to; to is the end of the bytes read, where Refill put
    // an LF and seven more, so the search needs no bound of its own. Eight bytes at a time: all three lie
    // below 27, and one test on a word marks its bytes below 27, the first of them exactly; the rare other
    // bytes below 27 (a tab, say) are passed over one by one.
    static const char* FindLineEnd(const char* from, [[maybe_unused]] const char* to) {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t Ones = 0x0101010101010101;
            constexpr std::uint64_t Highs = 0x8080808080808080;
            for (;;) {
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
        } else
            return std::find_if(from, to, EndsLine);
    }

    // The rest of SkipLineEnd: a CR, CR LF, byte 26 or the end of the input.
    LineEnd SkipOtherLineEnd();
    // The rest of TakeLine, for a line that runs past the buffer: gathered into spill.
    std::string_view TakeLongLine(std::string& spill);
    void MakeRoom(std::string& line, std::size_t more);
    static constexpr std::size_t RoomGrowth = 8;

    // At least one unread byte is in the buffer; refills it from the source when it is used up.
    bool Available() { return begin_ < end_ || Refill(); }
    bool Refill();
    std::uint64_t Offset() const { return consumed_ + begin_; }

    ByteSource& source_;
    static constexpr std::size_t ChunkSize = 16384;
    // A chunk, then the LF and seven more bytes that end FindLineEnd's search.
    std::array<char, ChunkSize + 8> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumed_ = 0; // bytes before the buffer's start
    bool sourceEnded_ = false;
    bool metMark_ = false;
    bool keepFailure_ = false;
    std::optional<ReadFailure> failure_;
    long long lineEnds_ = 0;
    long long lastLine_ = 0;
    std::uint64_t lineStart_ = 0;
    std::uint64_t lineStop_ = 0;
};

} // namespace tavrino
