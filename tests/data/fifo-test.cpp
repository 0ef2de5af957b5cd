// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fless.txt that is a FIFO: opening it never waits for a writer.
#include "data/file-source.h"
#include "data/io-errors.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>
#include <string>
#include <thread>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

using Fifo = InScratchDirectory;

std::string ReadAll(const char* name) {
    FileSource source(name);
    std::string bytes;
    std::array<char, 64> chunk;
    while (const std::size_t got = source.Read(chunk))
        bytes.append(chunk.data(), got);
    source.Close();
    return bytes;
}

// The bytes read from the FIFO, or a failure when the reading has not finished within seconds. A reader stuck
// in its open is then let go by a writer that comes and goes, so the test ends.
std::string ReadWithin(const char* name) {
    auto reading = std::async(std::launch::async, ReadAll, name);
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading the FIFO " << name << " did not end within 5 s";
        const int writer = ::open(name, O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    try {
        return reading.get();
    } catch (const EInOutError& error) {
        ADD_FAILURE() << "reading the FIFO failed: " << error.what();
        return {};
    }
}

TEST_F(Fifo, WithoutAWriterItReadsAsAnEmptyFile) {
    ASSERT_EQ(::mkfifo("fless.txt", 0600), 0);
    EXPECT_EQ(ReadWithin("fless.txt"), "");
}

TEST_F(Fifo, WithAWriterItReadsWhatIsWrittenAndWaitsForWhatComesLater) {
    ASSERT_EQ(::mkfifo("fless.txt", 0600), 0);
    // Opened for reading and writing, the writer's end is there at once, before the reader's.
    const int writer = ::open("fless.txt", O_RDWR);
    ASSERT_GE(writer, 0);
    const std::string first = "Alzette\r\n";
    const std::string later = "L\n";
    ASSERT_EQ(::write(writer, first.data(), first.size()), ssize_t(first.size()));
    // The reader finds the pipe empty after the first bytes, and must wait for the rest rather than fail or
    // take it for the end; the end of the input comes when the writer goes.
    std::thread writing([writer, &later] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        [[maybe_unused]] const ssize_t written = ::write(writer, later.data(), later.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(writer);
    });
    EXPECT_EQ(ReadWithin("fless.txt"), first + later);
    writing.join();
}

} // namespace
