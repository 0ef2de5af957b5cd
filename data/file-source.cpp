// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/file-source.h"

#include "data/io-errors.h"

#include <algorithm>
#include <climits>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrino {

#ifdef _WIN32

namespace {
[[noreturn]] void ThrowLastError() {
    throw InOutError(IoErrorCodeFromWindowsError(GetLastError()));
}
} // namespace

FileSource::FileSource(const std::filesystem::path& name)
    : handle_(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE)
        ThrowLastError();
}

FileSource::~FileSource() {
    if (open_)
        CloseHandle(handle_);
}

std::size_t FileSource::Read(std::span<char> buffer) {
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), MAXDWORD));
    DWORD got = 0;
    if (!ReadFile(handle_, buffer.data(), wanted, &got, nullptr))
        ThrowLastError();
    delivered_ += got;
    return got;
}

std::optional<std::uint64_t> FileSource::SizeLeft() {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_, &size) || static_cast<std::uint64_t>(size.QuadPart) < delivered_)
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart) - delivered_;
}

void FileSource::Close() {
    open_ = false;
    if (!CloseHandle(handle_))
        ThrowLastError();
}

#else

namespace {
[[noreturn]] void ThrowErrno() {
    throw InOutError(IoErrorCodeFromErrno(errno));
}

// A FIFO's open would wait for a writer, forever if none comes. Opened without waiting, it reads as an empty
// file while no writer has it open. The flag changes nothing for a regular file, so it is cleared only when a
// read would wait (Read), which spares every ordinary open two system calls.
int OpenReadOnly(const std::filesystem::path& name) {
    int descriptor;
    do
        descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        ThrowErrno();
    return descriptor;
}

// From now on reads on the descriptor wait for data, as on any pipe.
void ReadWaiting(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        ThrowErrno();
}
} // namespace

FileSource::FileSource(const std::filesystem::path& name) : descriptor_(OpenReadOnly(name)) {}

FileSource::~FileSource() {
    if (open_)
        ::close(descriptor_);
}

std::size_t FileSource::Read(std::span<char> buffer) {
    const std::size_t wanted = std::min<std::size_t>(buffer.size(), SSIZE_MAX);
    ssize_t got;
    // An interrupted read has transferred nothing, nor has one that would have waited: asking again, once
    // reads wait, is not a retry of a failure.
    while ((got = ::read(descriptor_, buffer.data(), wanted)) < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            ReadWaiting(descriptor_);
        else if (errno != EINTR)
            ThrowErrno();
    }
    delivered_ += static_cast<std::uint64_t>(got);
    return static_cast<std::size_t>(got);
}

std::optional<std::uint64_t> FileSource::SizeLeft() {
    struct stat status;
    // Pipes and devices have no size to tell.
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) < delivered_)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size) - delivered_;
}

void FileSource::Close() {
    // The descriptor is gone even when close reports an error, so it is never closed twice.
    open_ = false;
    if (::close(descriptor_) != 0)
        ThrowErrno();
}

#endif

} // namespace tavrino
