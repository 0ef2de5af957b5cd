// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The MSI's custom action that tells a shipped fless.txt from one a teacher edited. Windows Installer keeps
// no edited file by itself (an uninstall removes it, Wine's overwrites it when its size differs), so the
// package makes fless.txt permanent and never overwritten, and this action decides the rest, after
// CostFinalize:
// - on an install or upgrade, it installs the shipped copy as fless.txt.new beside an edited fless.txt only;
// - on an uninstall that no upgrade runs, it names the folder in FLESS_SHIPPED_DIR while fless.txt there is a
//   shipped copy, and the package's RemoveFile row for that property removes it.
#include <windows.h>

#include <msi.h>
#include <msiquery.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "shipped-fless.h"

namespace {

std::wstring Property(MSIHANDLE install, const wchar_t* name) {
    wchar_t none[1] = L"";
    DWORD size = 0;
    if (MsiGetPropertyW(install, name, none, &size) != ERROR_MORE_DATA) {
        return {};
    }
    std::wstring value(size + 1, L'\0');
    size = static_cast<DWORD>(value.size());
    if (MsiGetPropertyW(install, name, value.data(), &size) != ERROR_SUCCESS) {
        return {};
    }
    value.resize(size);
    return value;
}

enum class Fless { Missing, Shipped, Edited };

// A file that cannot be read counts as edited: it is kept.
Fless Examine(const std::wstring& path) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Fless::Missing
                                                                              : Fless::Edited;
    }
    // One byte more than the largest shipped copy is enough to tell it from every one.
    std::size_t limit = 0;
    for (const std::span<const unsigned char> copy : ShippedFless) {
        limit = std::max(limit, copy.size() + 1);
    }
    std::vector<unsigned char> bytes(limit);
    std::size_t length = 0;
    bool read = true;
    while (length < limit) {
        DWORD got = 0;
        read = ReadFile(file, bytes.data() + length, static_cast<DWORD>(limit - length), &got, nullptr) != 0;
        if (!read || got == 0) {
            break;
        }
        length += got;
    }
    CloseHandle(file);
    if (!read) {
        return Fless::Edited;
    }
    const std::span<const unsigned char> content(bytes.data(), length);
    const bool shipped = std::ranges::any_of(
        ShippedFless, [&](std::span<const unsigned char> copy) { return std::ranges::equal(copy, content); });
    return shipped ? Fless::Shipped : Fless::Edited;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall FlessState(MSIHANDLE install) {
    // Before CostFinalize INSTALLDIR is set only when the command line gives it; the default is
    // tavrino.wxs's.
    std::wstring folder = Property(install, L"INSTALLDIR");
    if (folder.empty()) {
        folder = Property(install, L"ProgramFiles64Folder");
        if (folder.empty()) {
            return ERROR_INSTALL_FAILURE;
        }
        folder += L"Tavrino";
    }
    if (folder.back() != L'\\') {
        folder += L'\\';
    }
    const Fless state = Examine(folder + L"fless.txt");
    const wchar_t* property = nullptr;
    if (MsiEvaluateConditionW(install, L"REMOVE~=\"ALL\"") == MSICONDITION_TRUE) {
        // An upgrade's new version finds the file where it was and keeps it.
        if (state == Fless::Shipped && Property(install, L"UPGRADINGPRODUCTCODE").empty()) {
            property = L"FLESS_SHIPPED_DIR";
        }
    } else if (state == Fless::Edited) {
        property = L"FLESS_EDITED";
    }
    if (property == nullptr) {
        return ERROR_SUCCESS;
    }
    return MsiSetPropertyW(install, property, folder.c_str()) == ERROR_SUCCESS ? ERROR_SUCCESS
                                                                               : ERROR_INSTALL_FAILURE;
}
