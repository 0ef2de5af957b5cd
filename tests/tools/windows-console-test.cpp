// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fless-check.exe in a console: its letters as the console shows them, read back from the screen buffer, and
// a console of its own that waits for a key before it closes.
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

using namespace tavrino::testing;

namespace {

// The shipped file with "Miersch" in lower case, whose finding names record 1, Äisch.
constexpr const wchar_t* Expected =
    L"fless.txt:4: record 1 (\u00C4isch), mouth place: \"miersch\" differs in case";

void WriteFaultyFile() {
    std::string bytes = Shipped();
    bytes.replace(bytes.find("Miersch"), 1, "m");
    WriteFile("fless.txt", bytes);
}

// Everything the console's screen buffer shows, row after row.
std::wstring Screen() {
    const HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return L"";
    CONSOLE_SCREEN_BUFFER_INFO info{};
    std::wstring text;
    if (GetConsoleScreenBufferInfo(out, &info)) {
        text.resize(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y));
        DWORD read = 0;
        ReadConsoleOutputCharacterW(out, text.data(), static_cast<DWORD>(text.size()), {0, 0}, &read);
        text.resize(read);
    }
    CloseHandle(out);
    return text;
}

HANDLE Console(const wchar_t* name) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       OPEN_EXISTING, 0, nullptr);
}

// Starts fless-check in the current directory: in a console of its own, or with this process's console as its
// standard handles.
PROCESS_INFORMATION Start(bool ownConsole) {
    std::wstring line = L"\"" FLESS_CHECK_W L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE in = nullptr;
    HANDLE out = nullptr;
    if (!ownConsole) {
        in = Console(L"CONIN$");
        out = Console(L"CONOUT$");
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = out;
    }
    PROCESS_INFORMATION child{};
    const BOOL started =
        CreateProcessW(FLESS_CHECK_W, line.data(), nullptr, nullptr, !ownConsole,
                       ownConsole ? CREATE_NEW_CONSOLE : 0, nullptr, nullptr, &startup, &child);
    if (in)
        CloseHandle(in);
    if (out)
        CloseHandle(out);
    if (!started)
        ADD_FAILURE() << "cannot start fless-check (Windows error " << GetLastError() << ")";
    else
        CloseHandle(child.hThread);
    return child;
}

// Waits until `done` holds, or gives up after twenty seconds: a safeguard, as the test waits for a
// state and never for a time.
template <typename Done> bool Await(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// That the child ends, ended by force if it does not, with the status of a file with findings.
void ExpectEndsWithFindings(const PROCESS_INFORMATION& child, const char* otherwise) {
    const bool ended = Await([&] { return WaitForSingleObject(child.hProcess, 0) == WAIT_OBJECT_0; });
    if (!ended)
        TerminateProcess(child.hProcess, 99);
    EXPECT_TRUE(ended) << otherwise;
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    EXPECT_EQ(status, 1u);
    CloseHandle(child.hProcess);
}

class FlessCheckInAConsole : public InScratchDirectory {
protected:
    void SetUp() override {
        InScratchDirectory::SetUp();
        WriteFaultyFile();
        FreeConsole();
    }
    void TearDown() override {
        FreeConsole();
        InScratchDirectory::TearDown();
    }
};

TEST_F(FlessCheckInAConsole, WritesAccentedLettersThroughTheConsoleAndEndsInAConsoleItShares) {
    ASSERT_TRUE(AllocConsole()) << "Windows error " << GetLastError();
    const PROCESS_INFORMATION child = Start(false);
    ASSERT_TRUE(child.hProcess);
    ExpectEndsWithFindings(child, "fless-check waits in a console that it shares");
    const std::wstring screen = Screen();
    EXPECT_NE(screen.find(Expected), std::wstring::npos)
        << "the console shows no \"record 1 (\u00C4isch)\" in its " << screen.size() << " characters";
    EXPECT_EQ(screen.find(L"Press a key"), std::wstring::npos);
}

TEST_F(FlessCheckInAConsole, InAConsoleOfItsOwnWaitsForAKeyWithALineSayingSo) {
    // Wine's list of a new console's processes holds another process beside the one it was made for.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        GTEST_SKIP() << "Wine does not tell a console made for one process alone";
    const PROCESS_INFORMATION child = Start(true);
    ASSERT_TRUE(child.hProcess);
    const auto attached = [&] {
        FreeConsole();
        return AttachConsole(child.dwProcessId) != 0;
    };
    const bool asks = Await([&] {
        return attached() && Screen().find(L"Press a key to close this window.") != std::wstring::npos;
    });
    const std::wstring screen = Screen();
    EXPECT_TRUE(asks) << "the console of its own shows no line asking for a key";
    EXPECT_NE(screen.find(Expected), std::wstring::npos);
    EXPECT_EQ(WaitForSingleObject(child.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "it closed without a key";
    const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    INPUT_RECORD key{};
    key.EventType = KEY_EVENT;
    key.Event.KeyEvent.bKeyDown = TRUE;
    key.Event.KeyEvent.wRepeatCount = 1;
    key.Event.KeyEvent.wVirtualKeyCode = VK_SPACE;
    key.Event.KeyEvent.uChar.UnicodeChar = L' ';
    DWORD written = 0;
    EXPECT_TRUE(WriteConsoleInputW(input, &key, 1, &written)) << "Windows error " << GetLastError();
    CloseHandle(input);
    ExpectEndsWithFindings(child, "a key did not close it");
}

} // namespace
