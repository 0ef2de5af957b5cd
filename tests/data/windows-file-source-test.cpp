// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows branch of the file reader: the error numbers that Windows itself reports, sharing with other
// handles and processes, and bytes read without text-mode translation.
#include "data/file-source.h"
#include "data/io-errors.h"
#include "data/rivers.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

// The error of reading fless.txt, or code 0 with an empty message when it reads.
EInOutError ReadError() {
    try {
        TLuxRivers table;
        ReadRivers(table);
        return EInOutError(0, "");
    } catch (const EInOutError& error) {
        return error;
    }
}

using WindowsFileSource = InScratchDirectory;

TEST_F(WindowsFileSource, OpeningFailuresGiveTheCodesOfTheErrorsWindowsReports) {
    std::filesystem::create_directory("folder");
    std::filesystem::create_directory("folder/fless.txt");
    const struct {
        const char* name;
        int32_t code;
        const char* message;
    } cases[] = {
        {"fless.txt", 2, "File not found"},                      // ERROR_FILE_NOT_FOUND
        {"missing\\fless.txt", 3, "Invalid filename"},           // ERROR_PATH_NOT_FOUND
        {"folder\\fless.txt", 5, "Access denied"},               // a directory: ERROR_ACCESS_DENIED
        {"fless\x01.txt", 3, "Invalid filename"},                // ERROR_INVALID_NAME
        {"Q:\\no-such-drive\\fless.txt", 3, "Invalid filename"}, // ERROR_PATH_NOT_FOUND, as Windows says
    };
    for (const auto& c : cases) {
        try {
            FileSource source(c.name);
            ADD_FAILURE() << c.name << " opened";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, c.code) << c.name;
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
}

TEST_F(WindowsFileSource, AnotherHandleDecidesBySharingWhetherTheQuizMayRead) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    const struct {
        DWORD access;
        DWORD share;
        int32_t code; // 0: the quiz reads the file
        const char* holder;
    } cases[] = {
        {GENERIC_WRITE, 0, 5, "a writer that shares nothing"},
        {GENERIC_WRITE, FILE_SHARE_READ, 5, "a writer that shares reading"},
        {GENERIC_READ, 0, 5, "a reader that shares nothing"},
        {GENERIC_READ, FILE_SHARE_READ, 0, "a reader that shares reading"},
        {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, "a reader that shares writing too"},
        {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0,
         "a reader that shares everything"},
    };
    for (const auto& c : cases) {
        const HANDLE other = CreateFileW(L"fless.txt", c.access, c.share, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE) << c.holder;
        const EInOutError error = ReadError();
        CloseHandle(other);
        EXPECT_EQ(error.ErrorCode, c.code) << c.holder;
        EXPECT_STREQ(error.what(), c.code == 0 ? "" : "Access denied") << c.holder;
    }
}

// windows-file-holder holding fless.txt in a process of its own, talking through pipes.
class HoldingProcess {
public:
    HoldingProcess(const char* access, const char* share) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE childIn = nullptr;
        HANDLE childOut = nullptr;
        if (!CreatePipe(&childIn, &toChild_, &inherited, 0) ||
            !CreatePipe(&fromChild_, &childOut, &inherited, 0))
            throw std::runtime_error("cannot make pipes");
        SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childIn;
        startup.hStdOutput = childOut;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        const std::wstring program = std::filesystem::path(WINDOWS_FILE_HOLDER).wstring();
        std::wstring line = L"\"" + program + L"\" fless.txt " + std::filesystem::path(access).wstring() +
                            L" " + std::filesystem::path(share).wstring();
        PROCESS_INFORMATION child{};
        const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                            nullptr, &startup, &child);
        CloseHandle(childIn);
        CloseHandle(childOut);
        if (!started)
            throw std::runtime_error("cannot start " WINDOWS_FILE_HOLDER);
        CloseHandle(child.hThread);
        process_ = child.hProcess;
    }

    // What the holder printed once it tried to open the file, without its CR LF.
    std::string FirstLine() {
        std::string line;
        char c = 0;
        DWORD got = 0;
        while (ReadFile(fromChild_, &c, 1, &got, nullptr) && got == 1 && c != '\n')
            if (c != '\r')
                line += c;
        return line;
    }

    // Ends the holder's input, so it closes the file and exits; its exit code.
    DWORD Release() {
        CloseHandle(toChild_);
        toChild_ = nullptr;
        DWORD status = 99;
        WaitForSingleObject(process_, INFINITE);
        GetExitCodeProcess(process_, &status);
        return status;
    }

    ~HoldingProcess() {
        if (toChild_ != nullptr)
            Release();
        CloseHandle(fromChild_);
        CloseHandle(process_);
    }
    HoldingProcess(const HoldingProcess&) = delete;
    HoldingProcess& operator=(const HoldingProcess&) = delete;

private:
    HANDLE toChild_ = nullptr;
    HANDLE fromChild_ = nullptr;
    HANDLE process_ = nullptr;
};

TEST_F(WindowsFileSource, AnotherProcessWritingTheFileIsASharingViolationAndAccessDenied) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    {
        HoldingProcess writer("write", "none");
        ASSERT_EQ(writer.FirstLine(), "held");
        const EInOutError error = ReadError();
        EXPECT_EQ(error.ErrorCode, 5);
        EXPECT_STREQ(error.what(), "Access denied");
        EXPECT_EQ(writer.Release(), 0u);
    }
    EXPECT_EQ(ReadError().ErrorCode, 0) << "the file reads again once the writer is gone";
}

// Another program that has the file open to read it, as an editor or a viewer has, sharing it for reading at
// least: the quiz reads the file all the same, each time, and the other program's handle stays good.
TEST_F(WindowsFileSource, AnotherProcessReadingWithSharingLetsTheQuizRead) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    for (const char* share : {"read", "readwrite", "all"}) {
        SCOPED_TRACE(share);
        HoldingProcess reader("read", share);
        ASSERT_EQ(reader.FirstLine(), "held");
        for (int time = 1; time <= 2; ++time) {
            TLuxRivers table;
            try {
                ReadRivers(table);
            } catch (const EInOutError& error) {
                ADD_FAILURE() << "reading failed while another process reads: " << error.what()
                              << " (error code " << error.ErrorCode << ")";
                continue;
            }
            ExpectSameTable(table, TableOf(1, 15), "while another process reads");
        }
        EXPECT_EQ(reader.Release(), 0u);
    }
}

TEST_F(WindowsFileSource, TheQuizsOwnOpeningLetsOthersReadButNotWrite) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    FileSource source("fless.txt");
    HoldingProcess reader("read", "read");
    EXPECT_EQ(reader.FirstLine(), "held");
    HoldingProcess writer("write", "read");
    EXPECT_EQ(writer.FirstLine(), "failed 32"); // ERROR_SHARING_VIOLATION
    source.Close();
}

TEST_F(WindowsFileSource, BytesArriveWithoutTextModeTranslation) {
    // Text mode would turn CR LF into LF and stop at byte 26.
    const std::string bytes = "A\r\nB\n\rC\x1a"
                              "D\r\n";
    WriteFile("fless.txt", bytes);
    FileSource source("fless.txt");
    std::string read(64, '\0');
    read.resize(source.Read(read));
    source.Close();
    EXPECT_EQ(read, bytes);
}

TEST_F(WindowsFileSource, CrLfLinesReadAsLfLines) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\r\n"));
    TLuxRivers table;
    ReadRivers(table);
    ExpectSameTable(table, TableOf(1, 15), "CR LF line ends");
}

} // namespace

// The player may read fless.txt but not write it: the quiz asks for reading only. Wine lets root write a
// read-only file, so a handle that refuses writers shows it too: the quiz gets past it only by asking to
// read.
TEST_F(WindowsFileSource, AReadOnlyFileLoads) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    ASSERT_TRUE(SetFileAttributesW(L"fless.txt", FILE_ATTRIBUTE_READONLY));
    HANDLE guard = INVALID_HANDLE_VALUE;
    // On every way out, a failure's too, so that the scratch directory can go: a read-only file, or one held
    // open, would stay in the temporary folder, where the installer tests look for anything left behind.
    const struct Restore {
        HANDLE& guard;
        ~Restore() {
            if (guard != INVALID_HANDLE_VALUE)
                CloseHandle(guard);
            SetFileAttributesW(L"fless.txt", FILE_ATTRIBUTE_NORMAL);
        }
    } restore{guard};
    guard = CreateFileW(L"fless.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(guard, INVALID_HANDLE_VALUE);
    const HANDLE writing = CreateFileW(L"fless.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(writing, INVALID_HANDLE_VALUE);
    if (writing != INVALID_HANDLE_VALUE)
        CloseHandle(writing);
    TLuxRivers table;
    ReadRivers(table);
    ExpectSameTable(table, TableOf(1, 15), "a read-only file");
}
