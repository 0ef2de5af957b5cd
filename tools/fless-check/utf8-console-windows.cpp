// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/utf8-console.h"

#include "tools/fless-check/translation.h"

#include <windows.h>

#include <shellapi.h>

#include <iostream>
#include <stdexcept>
#include <streambuf>

namespace flesscheck {

namespace {

std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        throw std::runtime_error("cannot convert the command line to UTF-8");
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating NUL
    return text;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

// The bytes of text up to its last whole UTF-8 sequence: a sequence cut by the buffer waits for its rest.
std::size_t WholeSequences(std::string_view text) {
    std::size_t end = text.size();
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            end = text.size() - back;
        break;
    }
    return end;
}

} // namespace

// A console shows UTF-16; its code page would turn UTF-8 bytes into the wrong letters, so text for a console
// is written through WriteConsoleW. A file or a pipe gets the UTF-8 bytes as they are.
class ConsoleBuffer final : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
        pending_ += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override {
        const std::size_t whole = WholeSequences(pending_);
        if (whole == 0)
            return 0;
        const int size = static_cast<int>(whole);
        std::wstring wide(
            static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, nullptr, 0)),
            L'\0');
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, wide.data(), static_cast<int>(wide.size()));
        pending_.erase(0, whole);
        for (std::size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, wide.data() + done, static_cast<DWORD>(wide.size() - done), &written,
                               nullptr) ||
                written == 0)
                return -1;
            done += written;
        }
        return 0;
    }

private:
    HANDLE console_;
    std::string pending_;
};

// argv holds the command line in the ANSI code page, which loses every letter outside it.
std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        throw std::runtime_error("cannot read the command line");
    std::vector<std::string> arguments;
    try {
        for (int i = 0; i < count; ++i)
            arguments.push_back(Utf8(wide[i]));
    } catch (...) {
        LocalFree(wide);
        throw;
    }
    LocalFree(wide);
    return arguments;
}

Utf8Console::Utf8Console() {
    // A console that holds this process alone was made for it: a double click, or a file dropped on it. It
    // closes as the program ends, so the program waits for a key before it does.
    DWORD processes[2];
    ownsConsole_ = GetConsoleProcessList(processes, 2) == 1;
    const auto redirect = [](std::ostream& stream, DWORD which, std::unique_ptr<std::streambuf>& buffer) {
        const HANDLE handle = GetStdHandle(which);
        if (!IsConsole(handle))
            return static_cast<std::streambuf*>(nullptr);
        buffer = std::make_unique<ConsoleBuffer>(handle);
        return stream.rdbuf(buffer.get());
    };
    previousOut_ = redirect(std::cout, STD_OUTPUT_HANDLE, out_);
    previousErr_ = redirect(std::cerr, STD_ERROR_HANDLE, err_);
}

Utf8Console::~Utf8Console() {
    if (ownsConsole_) {
        const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        if (IsConsole(input)) {
            std::cout << "\n" << Tr("Press a key to close this window.") << "\n";
            std::cout.flush();
            FlushConsoleInputBuffer(input);
            for (;;) {
                INPUT_RECORD record;
                DWORD read = 0;
                if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0)
                    break;
                if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown)
                    break;
            }
        }
    }
    std::cout.flush();
    std::cerr.flush();
    if (previousOut_)
        std::cout.rdbuf(previousOut_);
    if (previousErr_)
        std::cerr.rdbuf(previousErr_);
}

} // namespace flesscheck
