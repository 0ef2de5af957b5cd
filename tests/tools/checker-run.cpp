// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/tools/checker-run.h"

#include "tests/support/river-files.h"

#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace flesscheck::testing {

using tavrino::testing::Contents;

#ifdef _WIN32

namespace {

// Runs fless-check as a child process and returns its exit code with what it wrote to standard
// output and standard error. The child's output normally goes to files in the current directory
// that are read back once it has ended, so two runs at once in one directory would overwrite each
// other's checker.err. On Windows the arguments are quoted into one command line and CR LF output
// is turned into LF; elsewhere they are passed as an array, along with an environment whose
// language is fixed. A child that cannot be started raises an exception, not an outcome.
std::wstring Wide(const std::string& utf8) {
    // MultiByteToWideChar treats a length of zero as an error, so an empty argument has to return
    // before it.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // This first call only measures. As the length is passed explicitly, the count includes no
    // terminator; malformed UTF-8 gives 0, which the check below sees as an empty string.
    std::wstring wide(static_cast<std::size_t>(
                          MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0)),
                      L'\0');
    if (wide.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(),
                                            static_cast<int>(wide.size())) == 0)
        throw std::invalid_argument("an argument is not UTF-8: " + utf8);
    return wide;
}

// One argument quoted so that CommandLineToArgvW gives it back unchanged: backslashes count only
// before a quote, where each must be doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1: each one doubled, plus one to escape the
        // quote itself, so two turn into five. Before other characters they go out as counted.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled; otherwise an odd
    // number would escape that quote and run this argument into the next.
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

// Owns one Win32 handle and closes it once, hence no copies. Both failure values are tested
// because CreateFileW reports failure as INVALID_HANDLE_VALUE, while other calls use null.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {
        if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr)
            throw std::runtime_error("Windows error " + std::to_string(GetLastError()));
    }
    ~Handle() { CloseHandle(handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

HANDLE InheritableFile(const char* name, DWORD access, DWORD disposition) {
    // TRUE makes the handle inheritable; without it the child could not use the file as a standard
    // stream.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(Wide(name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Text written on Windows ends its lines in CR LF; the tests compare it with LF lines.
std::string WithLfLines(const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            throw std::runtime_error("a line of fless-check's output ends in LF alone: " + text);
        // Steps over the CR of a pair so that its LF is appended below. The check above therefore
        // meets only an LF without a CR before it; a CR on its own is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines += text[i];
    }
    return lines;
}

// Runs fless-check with out as its standard output and checker.err as its standard error; its exit code.
int RunWithOutput(const std::vector<std::string>& arguments, HANDLE out) {
    const std::wstring program = Wide(FLESS_CHECK);
    std::wstring line;
    AppendQuoted(line, program);
    for (const auto& argument : arguments) {
        line += L' ';
        AppendQuoted(line, Wide(argument));
    }
    const Handle in(InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING));
    const Handle err(InheritableFile("checker.err", GENERIC_WRITE, CREATE_ALWAYS));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.Get();
    startup.hStdOutput = out;
    startup.hStdError = err.Get();
    PROCESS_INFORMATION child{};
    // CreateProcessW may modify the command line, so it gets the string's own writable buffer. The
    // TRUE lets the child inherit the standard handles set above.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &child))
        throw std::runtime_error("cannot start " FLESS_CHECK " (Windows error " +
                                 std::to_string(GetLastError()) + ")");
    // The thread handle is not needed, but it must be closed separately from the process handle.
    CloseHandle(child.hThread);
    const Handle process(child.hProcess);
    DWORD status = 0;
    if (WaitForSingleObject(process.Get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.Get(), &status))
        throw std::runtime_error("cannot wait for fless-check");
    return static_cast<int>(status);
}

} // namespace

Outcome RunChecker(std::vector<std::string> arguments, const char* output) {
    int status = 0;
    {
        // The inner block closes this handle before the file is read back.
        const Handle out(InheritableFile(output, GENERIC_WRITE, CREATE_ALWAYS));
        status = RunWithOutput(arguments, out.Get());
    }
    return {status, WithLfLines(Contents(output)), WithLfLines(Contents("checker.err"))};
}

Outcome RunCheckerIntoBrokenPipe(std::vector<std::string> arguments) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0))
        throw std::runtime_error("cannot make a pipe");
    // Closed before the child starts: the read end is inheritable, so a child that received it
    // would keep the pipe from being broken.
    CloseHandle(reading);
    const Handle out(writing);
    const int status = RunWithOutput(arguments, out.Get());
    return {status, "", WithLfLines(Contents("checker.err"))};
}

#else

namespace {

// The tests' environment without its language variables, and with `language` instead.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& language) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        // Each prefix includes the equals sign, so a variable whose name merely begins the same
        // way is kept.
        if (!entry.starts_with("LC_ALL=") && !entry.starts_with("LC_MESSAGES=") &&
            !entry.starts_with("LANG=") && !entry.starts_with("LANGUAGE="))
            environment.emplace_back(entry);
    }
    environment.insert(environment.end(), language.begin(), language.end());
    return environment;
}

// Runs program with its arguments, its standard output into output and its standard error into checker.err.
Outcome Run(const char* program, std::vector<std::string> arguments, const char* output,
            std::vector<std::string> environment = EnvironmentWith({"LC_ALL=C.UTF-8"})) {
    // The program name goes in before any pointer is taken, since argv points into these strings
    // and an insertion would move them.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "checker.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, so strerror gets that value and not errno.
    if (spawned != 0)
        throw std::runtime_error("cannot start " + std::string(program) + ": " + std::strerror(spawned));
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code to return.
    if (!WIFEXITED(status))
        throw std::runtime_error("fless-check did not exit normally");
    // Output sent elsewhere, such as to a full device, is not read back.
    return {WEXITSTATUS(status), std::string_view(output) == "checker.out" ? Contents(output) : "",
            Contents("checker.err")};
}

} // namespace

Outcome RunChecker(std::vector<std::string> arguments, const char* output) {
    return Run(FLESS_CHECK, std::move(arguments), output);
}

Outcome RunCheckerWithLanguage(const std::vector<std::string>& environment,
                               std::vector<std::string> arguments) {
    return Run(FLESS_CHECK, std::move(arguments), "checker.out", EnvironmentWith(environment));
}

Outcome RunCheckerWithin(std::size_t kib, std::vector<std::string> arguments) {
    // The shell passes on its own status when it cannot set the limit, so that fails the run too.
    arguments.insert(arguments.begin(),
                     {"-c", "ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\"", FLESS_CHECK});
    // After -c and the script, sh takes the next word as $0 and the rest as $@, so the script runs
    // FLESS_CHECK with the caller's arguments. The exec puts the checker in the shell's place,
    // under the same limit and with its exit code reported directly.
    return Run("/bin/sh", std::move(arguments), "checker.out");
}

#endif

} // namespace flesscheck::testing
