// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker over sources in memory: reads cut into chunks of any size, and reads that fail part way.
#include "data/ioerrors.h"
#include "data/riverparser.h"
#include "tools/fless-check/checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

std::string Shipped() {
    std::ifstream in(TAVRINO_SHIPPED_FLESS_TXT, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped file with its LF line ends written as `end`.
std::string WithLineEnds(std::string_view end) {
    // The loop reads the shipped text and writes a new one, so an LF that is part of the new line
    // end is not replaced again.
    std::string text;
    for (const char c : Shipped())
        if (c == '\n')
            text += end;
        else
            text += c;
    return text;
}

std::string Report(const std::vector<flesscheck::Finding>& findings) {
    std::string text;
    for (const auto& finding : findings)
        text += std::to_string(finding.Line) + ": " + finding.Text + "\n";
    return text;
}

// Hands out its text in reads of at most `chunk` bytes, one of which ends at `cut`; once `good` bytes are
// out, every read fails.
class ScriptedSource final : public tavrino::ByteSource {
public:
    // A cut of 0 adds no break, as no position is below it. The text is moved in, and each object
    // keeps its own place in it, so an object serves for one reading.
    ScriptedSource(std::string text, std::size_t good, std::size_t chunk, std::size_t cut = 0)
        : text_(std::move(text)), good_(good), chunk_(chunk), cut_(cut) {}

    std::size_t Read(std::span<char> buffer) override {
        // No read goes past good_, so testing for equality is enough. With good_ equal to the
        // text's length, the read after the last byte throws instead of returning 0; a larger
        // good_ lets the text end normally.
        if (position_ == good_)
            throw tavrino::InOutError(154);
        // The position never passes good_ or the end of the text, so the subtraction can't wrap.
        // At the end of the text it gives 0, which tells the reader that the source is finished.
        std::size_t size = std::min({buffer.size(), chunk_, std::min(good_, text_.size()) - position_});
        // Shortens only the read that would run over the cut. With a cut at 5 and no other limit,
        // the first read gives 5 bytes and the next goes on from there at full size.
        if (position_ < cut_)
            size = std::min(size, cut_ - position_);
        std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(position_), size, buffer.begin());
        position_ += size;
        return size;
    }

private:
    std::string text_;
    std::size_t good_;
    std::size_t chunk_;
    std::size_t cut_;
    std::size_t position_ = 0;
};

// As good it stands for a source that never fails, since the position can't reach it; as chunk it
// leaves the buffer as the only limit on a read.
constexpr std::size_t Whole = std::numeric_limits<std::size_t>::max();

// Whether the quiz itself, which reads only what its table needs, gets through the source.
bool QuizReads(ScriptedSource source) {
    // The source came in by value, so this reads a copy, and the caller's source is still at its
    // start for the checker. Passing it by reference would leave the checker nothing to read.
    tavrino::TLuxRivers table;
    try {
        tavrino::ParseRivers(source, table);
        return true;
    } catch (const tavrino::EInOutError&) {
        return false;
    }
}

TEST(CheckRivers, AReadThatFailsAfterTheQuizsLastByteIsAFindingAboutWhatFollows) {
    const std::string late =
        "reading on from here fails (Unknown Run-Time error : 154, error code 154), so the "
        "rest of the file is not checked; the quiz stops reading before this and is not "
        "affected\n";
    const std::string shipped = Shipped();
    const struct {
        const char* name;
        std::string text;
        std::size_t good;
        std::string report;
    } cases[] = {
        {"after the fifteenth record", shipped + "\nMeuse\n", shipped.size(), "91: " + late},
        {"after a byte 26 between records", shipped + "\x1a" + "Meuse\n", shipped.size() + 1, "91: " + late},
        {"after the CR LF of the last line", WithLineEnds("\r\n"), WithLineEnds("\r\n").size(),
         "91: " + late},
    };
    for (const auto& c : cases)
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{64}, c.good}) {
            ScriptedSource source(c.text, c.good, chunk);
            EXPECT_TRUE(QuizReads(source)) << c.name;
            EXPECT_EQ(Report(flesscheck::CheckRivers(source)), c.report) << c.name << ", chunk " << chunk;
        }
}

TEST(CheckRivers, AReadThatFailsWhereTheQuizStillReadsFailsTheCheckToo) {
    // Every line ends in CR alone, so the very last byte leaves it open whether an LF still
    // follows.
    const std::string crEnds = WithLineEnds("\r");
    const struct {
        const char* name;
        std::string text;
        std::size_t good;
    } cases[] = {
        {"inside the fifteenth record", Shipped(), Shipped().size() - 3},
        {"on the last line's end", Shipped(), Shipped().size() - 1},
        // After a CR the quiz looks at one more byte, for an LF that would belong to it.
        {"just after the last line's CR", crEnds, crEnds.size()},
    };
    for (const auto& c : cases) {
        // In the last case good equals the length of the text, so the whole file is handed out,
        // and the failure comes on the one further read that looks for the LF.
        ScriptedSource source(c.text, c.good, 64);
        EXPECT_FALSE(QuizReads(source)) << c.name;
        try {
            flesscheck::CheckRivers(source);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const tavrino::EInOutError& error) {
            // The code that the source threw must come through the checker unchanged.
            EXPECT_EQ(error.ErrorCode, 154) << c.name;
        }
    }
}

TEST(CheckRivers, HowTheReadsAreCutChangesNothing) {
    std::string shifted = Shipped();
    shifted.insert(shifted.find("\nL\n") + 1, "\n"); // an empty line inside record 1
    std::string shiftedCrLf;
    for (const char c : shifted + "\n\nSauer\n")
        shiftedCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string files[] = {
        shiftedCrLf,           WithLineEnds("\n\r"),           WithLineEnds("\r\n") + "\r\n\r\nMeuse\r\n",
        shifted + "\nSauer\n", WithLineEnds("\r") + "\rMeuse",
    };
    for (const auto& file : files) {
        ScriptedSource whole(file, Whole, Whole);
        const std::string report = Report(flesscheck::CheckRivers(whole));
        EXPECT_NE(report, "");
        for (const std::size_t chunk : {1, 2, 3, 7}) {
            ScriptedSource cut(file, Whole, chunk);
            EXPECT_EQ(Report(flesscheck::CheckRivers(cut)), report) << "chunk " << chunk;
        }
        // A read that ends beside a line end is where a CR LF is split or a line is found whole.
        for (std::size_t at = 1; at < file.size(); ++at) {
            if (file.find_first_of("\r\n", at - 1) > at)
                continue;
            ScriptedSource cut(file, Whole, Whole, at);
            EXPECT_EQ(Report(flesscheck::CheckRivers(cut)), report) << "cut at " << at;
        }
    }
}

} // namespace
