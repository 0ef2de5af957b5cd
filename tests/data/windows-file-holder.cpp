// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a file open in a process of its own, as an editor would, until its standard input ends:
//   windows-file-holder FILE ACCESS SHARE    (ACCESS: read or write; SHARE: none, read, readwrite or all, the
//                                             last with deleting too, as editors and viewers share it)
// It prints "held" once the file is open, or "failed N" with the Windows error number.
#include <windows.h>

#include <cstdio>
#include <string_view>

namespace {

DWORD ShareMode(std::string_view share) {
    if (share == "read")
        return FILE_SHARE_READ;
    if (share == "readwrite")
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    if (share == "all")
        return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: windows-file-holder FILE read|write none|read|readwrite|all\n");
        return 2;
    }
    const DWORD access = std::string_view(argv[2]) == "write" ? GENERIC_WRITE : GENERIC_READ;
    const DWORD share = ShareMode(argv[3]);
    const HANDLE file =
        CreateFileA(argv[1], access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("failed %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
}
