// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the access rights of a file or folder as Windows itself reports them, in SDDL, so the installer
// tests can see the rights an installer wrote even under Wine, which does not enforce them.
//   rights-probe PATH      the DACL of PATH on standard output; exit 0, or 1 with the error on standard error
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputws(L"usage: rights-probe PATH\n", stderr);
        return 1;
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = GetNamedSecurityInfoW(argv[1], SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                             nullptr, nullptr, nullptr, &descriptor);
    if (read != ERROR_SUCCESS) {
        std::fwprintf(stderr, L"rights-probe: %ls: GetNamedSecurityInfoW failed with %lu\n", argv[1], read);
        return 1;
    }
    wchar_t* text = nullptr;
    const bool converted = ConvertSecurityDescriptorToStringSecurityDescriptorW(
                               descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr) != 0;
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    if (!converted) {
        std::fwprintf(stderr, L"rights-probe: %ls: the rights have no SDDL form (error %lu)\n", argv[1],
                      error);
        return 1;
    }
    std::fwprintf(stdout, L"%ls\n", text);
    LocalFree(text);
    return 0;
}
