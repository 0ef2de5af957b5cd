// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what a Start-menu shortcut starts, as the shell reads it: its target, its arguments and its working
// folder, one a line, so the installer tests check them rather than infer them from what the program did.
//   shortcut-probe LNK     exit 0, or 1 with the error on standard error
#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>

namespace {

// Writes UTF-8, so the tests read names with accents and dashes as they are.
void PrintLine(const wchar_t* text) {
    char bytes[4 * MAX_PATH * 4];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    if (length > 0) {
        std::fwrite(bytes, 1, static_cast<std::size_t>(length - 1), stdout);
    }
    std::fputc('\n', stdout);
}

int Fail(const wchar_t* what, const wchar_t* link, HRESULT result) {
    std::fwprintf(stderr, L"shortcut-probe: %ls: %ls failed with 0x%08lx\n", link, what,
                  static_cast<unsigned long>(result));
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputws(L"usage: shortcut-probe LNK\n", stderr);
        return 1;
    }
    HRESULT result = CoInitialize(nullptr);
    if (FAILED(result)) {
        return Fail(L"CoInitialize", argv[1], result);
    }
    IShellLinkW* link = nullptr;
    result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link));
    if (FAILED(result)) {
        return Fail(L"CoCreateInstance", argv[1], result);
    }
    IPersistFile* file = nullptr;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result)) {
        result = file->Load(argv[1], STGM_READ);
        file->Release();
    }
    if (FAILED(result)) {
        link->Release();
        return Fail(L"loading", argv[1], result);
    }
    wchar_t target[4 * MAX_PATH] = L"";
    wchar_t arguments[4 * MAX_PATH] = L"";
    wchar_t folder[4 * MAX_PATH] = L"";
    // SLGP_RAWPATH: the target as written, not resolved against what is on the disk now.
    result = link->GetPath(target, 4 * MAX_PATH, nullptr, SLGP_RAWPATH);
    if (SUCCEEDED(result)) {
        result = link->GetArguments(arguments, 4 * MAX_PATH);
    }
    if (SUCCEEDED(result)) {
        result = link->GetWorkingDirectory(folder, 4 * MAX_PATH);
    }
    link->Release();
    CoUninitialize();
    if (FAILED(result)) {
        return Fail(L"reading", argv[1], result);
    }
    PrintLine(target);
    PrintLine(arguments);
    PrintLine(folder);
    return 0;
}
