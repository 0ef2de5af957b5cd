// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes TIMES calls of one kind on one input of bench/fless-inputs.h, for instruction counts under callgrind:
//   fless-check-count SHIPPED_FLESS_TXT check|parse|read|keep INPUT TIMES
// check is CheckRivers and parse the quiz's ParseRivers into a fresh table. The other two are the parser
// reading on to the end into a fresh table, for an observer: read's keeps nothing, which is what the parser
// alone costs a checker that sees every line; keep's keeps each line's number and bytes (not a copy) with
// its word in the vocabulary, the least a checker that judges every line does before it weighs anything.
// bench/run.sh counts 1 and 11 calls; a tenth of the difference is one call, without the start-up and the
// one-time tables.
#include "bench/fless-inputs.h"
#include "data/river-parser.h"
#include "tests/support/memory-source.h"
#include "tools/fless-check/checker.h"
#include "tools/fless-check/diagnosis.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reads on to the end; the inputs, in memory, neither fail nor need their end told.
class ReadsToTheEnd : public tavrino::RiverParseObserver {
public:
    bool ReadOn() override { return true; }
    void ReadFailed(const tavrino::ReadFailure&, bool) override {}
    void Ended(const tavrino::ParseEnd&) override {}
};

class KeepsNothing final : public ReadsToTheEnd {
public:
    void LineRead(const tavrino::ReadLine& line) override { bytes_ += line.Bytes.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

class KeepsLines final : public ReadsToTheEnd {
public:
    // Room for every line of the inputs counted, as fless-check's collection reserves room for them.
    KeepsLines() { lines_.reserve(256); }
    void LineRead(const tavrino::ReadLine& line) override {
        lines_.push_back({line.Number, line.Bytes, flesscheck::ExactWord(line.Bytes)});
    }
    std::size_t Lines() const { return lines_.size(); }

private:
    struct Line {
        long long Number;
        std::string_view Bytes;
        std::optional<flesscheck::Word> Word;
    };
    std::vector<Line> lines_;
};

// One call; what it returns is printed, so that no call can be left out.
std::size_t Call(std::string_view kind, const std::string& bytes) {
    tavrino::MemorySource source(bytes);
    if (kind == "check")
        return flesscheck::CheckRivers(source).size();
    const auto rivers = std::make_unique<tavrino::TLuxRivers>();
    if (kind == "parse") {
        tavrino::ParseRivers(source, *rivers);
        return (*rivers)[1].River.size();
    }
    if (kind == "read") {
        KeepsNothing observer;
        tavrino::ParseRivers(source, *rivers, &observer);
        return observer.Bytes();
    }
    KeepsLines observer;
    tavrino::ParseRivers(source, *rivers, &observer);
    return observer.Lines();
}

} // namespace

int main(int argc, char* argv[]) {
    const auto usage = [] {
        std::fprintf(stderr,
                     "usage: fless-check-count SHIPPED_FLESS_TXT check|parse|read|keep INPUT TIMES\n");
        return 2;
    };
    if (argc != 5)
        return usage();
    const std::string_view kind = argv[2];
    const std::string_view input = argv[3];
    const std::string_view times = argv[4];
    if (kind != "check" && kind != "parse" && kind != "read" && kind != "keep")
        return usage();
    if (times.empty() ||
        !std::all_of(times.begin(), times.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return usage();
    try {
        // Only the input counted is made: the 10 MiB one would cost more than the calls.
        const std::string bytes = FlessInput(ReadShipped(argv[1]), input);
        std::size_t sink = 0;
        for (int i = std::stoi(std::string(times)); i > 0; --i)
            sink += Call(kind, bytes);
        std::printf("%zu\n", sink);
        return 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "fless-check-count: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fless-check-count: %s\n", error.what());
        return 1;
    }
}
