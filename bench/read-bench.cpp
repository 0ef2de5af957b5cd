// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadRivers against the floors that any reader of the same file pays:
//   read-bench NAME=DIRECTORY... [benchmark flags]
// Each DIRECTORY holds a fless.txt; NAME labels its benchmarks:
//   ReadRivers/NAME   the quiz's reader, into a fresh table
//   ReadLoop/NAME     read(2) through a buffer of the reader's chunk size, keeping nothing (the I/O floor)
//   KeepLoop/NAME     read(2) into one fresh buffer of the file's size (the floor of a reader that keeps it)
//   ParseRivers/NAME  the reader's parser over the file's bytes already in memory (its cost without I/O)
// The counter bytes_read is what one call took from the file, from the process's own I/O accounting.
#include "bench/memory-parse.h"
#include "data/io-errors.h"
#include "data/rivers.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The reader's own chunk size, so both sides make the same reads.
constexpr std::size_t ChunkSize = 16384;

// Bytes this process has received from read calls so far.
long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

void ReportBytesRead(benchmark::State& state, long long before) {
    state.counters["bytes_read"] =
        static_cast<double>(BytesRead() - before) / static_cast<double>(state.iterations());
}

// Reads the whole of fless.txt with read(2) into consecutive places that place(offset) gives; false, with
// the reason set on state, when a call fails.
template <typename Place> bool ReadAll(benchmark::State& state, Place place) {
    const int file = ::open("fless.txt", O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        state.SkipWithError(std::strerror(errno));
        return false;
    }
    std::size_t offset = 0;
    ssize_t got;
    while ((got = ::read(file, place(offset), ChunkSize)) > 0)
        offset += static_cast<std::size_t>(got);
    const int error = errno;
    ::close(file);
    if (got < 0) {
        state.SkipWithError(std::strerror(error));
        return false;
    }
    return true;
}

void ReadRiversFile(benchmark::State& state, const std::filesystem::path& directory) {
    std::filesystem::current_path(directory);
    const long long before = BytesRead();
    try {
        for (auto _ : state) {
            // A fresh table each time, as the quiz reads into an empty one.
            auto rivers = std::make_unique<tavrino::TLuxRivers>();
            tavrino::ReadRivers(*rivers);
            benchmark::DoNotOptimize(rivers->operator[](1).River.data());
        }
    } catch (const tavrino::EInOutError& error) {
        state.SkipWithError(error.what());
        return;
    }
    ReportBytesRead(state, before);
}

void ReadLoop(benchmark::State& state, const std::filesystem::path& directory) {
    std::filesystem::current_path(directory);
    std::array<char, ChunkSize> buffer;
    const long long before = BytesRead();
    for (auto _ : state) {
        if (!ReadAll(state, [&](std::size_t) { return buffer.data(); }))
            return;
        benchmark::DoNotOptimize(buffer.data());
    }
    ReportBytesRead(state, before);
}

void KeepLoop(benchmark::State& state, const std::filesystem::path& directory) {
    std::filesystem::current_path(directory);
    const std::size_t size = std::filesystem::file_size("fless.txt");
    const long long before = BytesRead();
    for (auto _ : state) {
        // Room for one more chunk, so the read that meets the end has somewhere to point.
        const auto kept = std::make_unique_for_overwrite<char[]>(size + ChunkSize);
        if (!ReadAll(state, [&](std::size_t offset) { return kept.get() + offset; }))
            return;
        benchmark::DoNotOptimize(kept.get());
    }
    ReportBytesRead(state, before);
}

void ParseRead(benchmark::State& state, const std::filesystem::path& directory) {
    std::ifstream file(directory / "fless.txt", std::ios::binary);
    ParseInMemory(state, {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: read-bench NAME=DIRECTORY... [benchmark flags]\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "read-bench: expected NAME=DIRECTORY, got %s\n", argv[i]);
            return 2;
        }
        const std::string name = argument.substr(0, equals);
        const std::filesystem::path directory = std::filesystem::absolute(argument.substr(equals + 1));
        benchmark::RegisterBenchmark(("ReadRivers/" + name).c_str(), ReadRiversFile, directory);
        benchmark::RegisterBenchmark(("ReadLoop/" + name).c_str(), ReadLoop, directory);
        benchmark::RegisterBenchmark(("KeepLoop/" + name).c_str(), KeepLoop, directory);
        benchmark::RegisterBenchmark(("ParseRivers/" + name).c_str(), ParseRead, directory);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
