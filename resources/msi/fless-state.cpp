// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The MSI's custom actions for the data folder and its fless.txt, which every user of the machine edits.
// Windows Installer keeps no edited file by itself (an uninstall removes it, Wine's overwrites it when its
// size differs), so the package lists no fless.txt: these actions lay it out from the shipped copies built
// in, deferred, with the installer's own rights, and tell a shipped copy from a teacher's edit by its bytes.
// - FlessInstall (install, repair, upgrade; CustomActionData "DATA_FOLDER|OLD_FOLDER"): gives the Users group
//   modify rights on the data folder, keeping the rights it inherits; moves an edited fless.txt from
//   OLD_FOLDER, where the packages before the data folder kept it, into the data folder, unless an edited one
//   is there already (then both stay); removes a shipped copy left there; then puts the shipped copy in place
//   where none is or where a shipped copy is, and beside an edited one as fless.txt.new.
// - FlessRemove (an uninstall that no upgrade runs; CustomActionData "DATA_FOLDER"): removes fless.txt.new
// and
//   a shipped fless.txt, and keeps an edited one, so the data folder goes with the rest when nothing is left.
#include <windows.h>

#include <aclapi.h>
#include <msi.h>
#include <msiquery.h>
#include <sddl.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "product/facts.h"
#include "shipped-fless.h"

namespace {

// The data file's name, in the folder of the path it is appended to; the name is ASCII.
std::wstring DataFileIn(const std::wstring& folder) {
    return folder +
           std::wstring(tavrino::product::DataFileName.begin(), tavrino::product::DataFileName.end());
}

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

// Into the install's log (msiexec /l*v).
void Log(MSIHANDLE install, const std::wstring& text) {
    const MSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, text.c_str());
    MsiProcessMessage(install, INSTALLMESSAGE_INFO, record);
    MsiCloseHandle(record);
}

std::wstring Folder(std::wstring path) {
    if (!path.empty() && path.back() != L'\\') {
        path += L'\\';
    }
    return path;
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

// Today's shipped copy, the first of the list, whole or not at all.
bool WriteShipped(const std::wstring& path) {
    const std::span<const unsigned char> copy = ShippedFless.front();
    const std::wstring part = path + L".part";
    HANDLE file =
        CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool whole =
        WriteFile(file, copy.data(), static_cast<DWORD>(copy.size()), &written, nullptr) != 0 &&
        written == copy.size();
    if (CloseHandle(file) == 0 || !whole) {
        DeleteFileW(part.c_str());
        return false;
    }
    if (MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) == 0) {
        DeleteFileW(part.c_str());
        return false;
    }
    return true;
}

// The rights as SDDL into the log: Wine keeps no more of them than the Unix mode bits, so this is where its
// tests see what was written.
void LogRights(MSIHANDLE install, const std::wstring& folder, PACL rights) {
    SECURITY_DESCRIPTOR descriptor;
    wchar_t* text = nullptr;
    if (InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) != 0 &&
        SetSecurityDescriptorDacl(&descriptor, TRUE, rights, FALSE) != 0 &&
        ConvertSecurityDescriptorToStringSecurityDescriptorW(
            &descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr) != 0) {
        Log(install, L"Tavrino: the rights on " + folder + L" are " + text);
        LocalFree(text);
    }
}

// The Users group may change and delete what is in the folder; the entries it inherits stay.
bool LetUsersModify(MSIHANDLE install, const std::wstring& folder) {
    PACL current = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &current, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD sid_size = sizeof sid;
    bool done = false;
    if (CreateWellKnownSid(WinBuiltinUsersSid, nullptr, sid, &sid_size) != 0) {
        EXPLICIT_ACCESSW access{};
        access.grfAccessPermissions = FILE_GENERIC_READ | FILE_GENERIC_WRITE | FILE_GENERIC_EXECUTE | DELETE;
        access.grfAccessMode = GRANT_ACCESS;
        access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
        access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        access.Trustee.TrusteeType = TRUSTEE_IS_GROUP;
        access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid);
        PACL merged = nullptr;
        if (SetEntriesInAclW(1, &access, current, &merged) == ERROR_SUCCESS) {
            std::wstring name = folder;
            done = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                         DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                         nullptr, nullptr, merged, nullptr) == ERROR_SUCCESS;
            if (done) {
                LogRights(install, folder, merged);
            }
            LocalFree(merged);
        }
    }
    LocalFree(descriptor);
    return done;
}

// Moves an edited fless.txt of OLD into DATA, where the shortcuts look; a shipped copy there goes.
bool MoveOld(MSIHANDLE install, const std::wstring& old, const std::wstring& data) {
    const std::wstring from = DataFileIn(old);
    const std::wstring to = DataFileIn(data);
    switch (Examine(from)) {
    case Fless::Missing:
        return true;
    case Fless::Shipped:
        if (DeleteFileW(from.c_str()) == 0) {
            return false;
        }
        break;
    case Fless::Edited:
        if (Examine(to) == Fless::Edited) {
            Log(install, L"Tavrino: " + from + L" and " + to + L" are both edited; both are kept.");
            return true;
        }
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) == 0) {
            return false;
        }
        Log(install, L"Tavrino: the edited " + from + L" is now " + to + L".");
        break;
    }
    // The folder goes when the program went elsewhere and left it empty.
    RemoveDirectoryW(old.c_str());
    return true;
}

bool Install(MSIHANDLE install) {
    const std::wstring data_old = Property(install, L"CustomActionData");
    const std::size_t bar = data_old.find(L'|');
    const std::wstring data = Folder(data_old.substr(0, bar));
    const std::wstring old = bar == std::wstring::npos ? std::wstring() : Folder(data_old.substr(bar + 1));
    if (data.empty() || !LetUsersModify(install, data)) {
        return false;
    }
    if (!old.empty() && CompareStringOrdinal(old.c_str(), -1, data.c_str(), -1, TRUE) != CSTR_EQUAL &&
        !MoveOld(install, old, data)) {
        return false;
    }
    const std::wstring fless = DataFileIn(data);
    const std::wstring beside = fless + L".new";
    if (Examine(fless) == Fless::Edited) {
        return WriteShipped(beside);
    }
    // A fless.txt.new beside a shipped copy tells of nothing.
    if (Examine(beside) == Fless::Shipped && DeleteFileW(beside.c_str()) == 0) {
        return false;
    }
    return WriteShipped(fless);
}

bool Remove(MSIHANDLE install) {
    const std::wstring data = Folder(Property(install, L"CustomActionData"));
    if (data.empty()) {
        return false;
    }
    const std::wstring fless = DataFileIn(data);
    const std::wstring beside = fless + L".new";
    const auto gone = [](const std::wstring& path) {
        return DeleteFileW(path.c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND;
    };
    if (!gone(beside)) {
        return false;
    }
    switch (Examine(fless)) {
    case Fless::Shipped:
        return gone(fless);
    case Fless::Edited:
        Log(install, L"Tavrino: the edited " + fless + L" is kept.");
        break;
    case Fless::Missing:
        break;
    }
    return true;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall FlessInstall(MSIHANDLE install) {
    return Install(install) ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}

extern "C" __declspec(dllexport) UINT __stdcall FlessRemove(MSIHANDLE install) {
    return Remove(install) ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}
