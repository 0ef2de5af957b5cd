// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command-line.h"

#include <gtest/gtest.h>

#include <QString>

#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <filesystem>
#include <fstream>

#include <windows.h>
#endif

using namespace tavrino;
using Request = CommandLine::Request;

namespace {

// argv as main() gets it, the program's name first.
class Argv {
public:
    explicit Argv(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
        arguments_.insert(arguments_.begin(), "tavrino");
        for (std::string& argument : arguments_)
            pointers_.push_back(argument.data());
    }
    std::span<char* const> Span() const { return pointers_; }
    int Count() const { return static_cast<int>(pointers_.size()); }
    char** Pointers() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};

CommandLine Parse(std::vector<std::string> arguments, Platform platform = Platform::Linux) {
    return ParseCommandLine(Argv(std::move(arguments)).Span(), platform);
}

std::string Operand(const std::string& argument) {
    return "extra operand '" + argument +
           "': the quiz takes no file; it reads fless.txt in the current directory";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// The forms that Qt 6.4 takes out of argv, as its QCoreApplication, QGuiApplication, QApplication and xcb
// plugin read them.
TEST(CommandLine, TakesQtsOptionsInQtsFormsAndAnswersOrRefusesTheRest) {
    struct Case {
        std::string Name;
        std::vector<std::string> Arguments;
        Request Asked;
        std::string Problem;
        Platform On = Platform::Linux;
    };
    const Case cases[] = {
        {"nothing", {}, Request::Run, ""},
        {"value in the next argument", {"-platform", "wayland"}, Request::Run, ""},
        {"two dashes", {"--platform", "wayland", "--display", ":1", "--reverse"}, Request::Run, ""},
        {"a value is taken whole", {"-qwindowtitle", "--help"}, Request::Run, ""},
        {"equals forms",
         {"-style=Fusion", "-reverse", "-stylesheet=look.qss", "--qmljsdebugger=port:1"},
         Request::Run,
         ""},
        {"equals with two dashes", {"--style=Fusion", "--stylesheet=look.qss"}, Request::Run, ""},
        {"-style=NAME takes nothing after it",
         {"-style=Fusion", "fless.txt"},
         Request::Wrong,
         Operand("fless.txt")},
        {"X11's options",
         {"-display", ":1", "-name", "quiz", "-nograb", "-geometry", "10x10"},
         Request::Run,
         ""},
        {"obsolete switches", {"-qdebug", "--qdevel"}, Request::Run, ""},
        {"no equals where Qt takes none",
         {"-platform=xcb"},
         Request::Wrong,
         "unrecognized option '-platform=xcb'"},
        {"three dashes", {"---platform", "xcb"}, Request::Wrong, "unrecognized option '---platform'"},
        {"a longer name", {"-styles"}, Request::Wrong, "unrecognized option '-styles'"},
        {"a switch with a value", {"-reverse=1"}, Request::Wrong, "unrecognized option '-reverse=1'"},
        {"missing value", {"-platform"}, Request::Wrong, "option '-platform' requires an argument"},
        {"missing value, two dashes", {"--style"}, Request::Wrong, "option '--style' requires an argument"},
        // Qt's platform part reads argv before its QGuiApplication part: -platform takes xcb, and -style is
        // left with nothing after it.
        {"an earlier part takes first",
         {"-style", "-platform", "xcb"},
         Request::Wrong,
         "option '-style' requires an argument"},
        {"the widgets part reads last",
         {"-stylesheet", "-style", "Fusion"},
         Request::Wrong,
         "option '-stylesheet' requires an argument"},
        // Qt knows no "--": its options after it are Qt's all the same.
        {"Qt's options after --", {"--", "-platform", "xcb"}, Request::Run, ""},
        {"--", {"--"}, Request::Run, ""},
        {"--help", {"--help"}, Request::Help, ""},
        {"-h", {"-h"}, Request::Help, ""},
        {"after Qt's options", {"-platform", "xcb", "--version"}, Request::Version, ""},
        // The first request counts, as in GNU programs.
        {"first request", {"--version", "--help"}, Request::Version, ""},
        {"before a missing value", {"--help", "-platform"}, Request::Help, ""},
        {"unknown", {"--bogus"}, Request::Wrong, "unrecognized option '--bogus'"},
        {"operand", {"-reverse", "fless.txt"}, Request::Wrong, Operand("fless.txt")},
        {"dash", {"-"}, Request::Wrong, Operand("-")},
        {"after --", {"--", "--help"}, Request::Wrong, Operand("--help")},
        {"Windows' own", {"-platform", "windows", "-style", "Fusion"}, Request::Run, "", Platform::Windows},
        {"no X11 on Windows",
         {"-display", ":1"},
         Request::Wrong,
         "unrecognized option '-display'",
         Platform::Windows},
        {"no X11 alias on Windows",
         {"--geometry", "10x10"},
         Request::Wrong,
         "unrecognized option '--geometry'",
         Platform::Windows},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.Arguments, c.On);
        EXPECT_EQ(line.Asked, c.Asked) << c.Name;
        EXPECT_EQ(line.Problem, c.Problem) << c.Name;
    }
}

// Each option of the table in every form the table gives it, and none other.
// Values that Qt takes and then crashes or hangs on are refused before it sees them; Qt reads a geometry as
// X11 does, and stops at what it cannot read, so what it would not take is let through.
TEST(CommandLine, RefusesValuesThatQtCannotRunWith) {
    const std::string tooLarge = "asks for a window larger than Qt can draw: ";
    const std::string most = "; its width and height can be at most 16384";
    const std::string notAFile = "' is not a regular file";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string problem; // empty: the quiz starts, or the help shows
    } cases[] = {
        {"the quiz's own size", {"-qwindowgeometry", "582x295+262+146"}, ""},
        {"the largest", {"-qwindowgeometry", "16384x16384"}, ""},
        {"a place only, far off", {"-qwindowgeometry", "+99999-99999"}, ""},
        {"from the bottom right", {"-qwindowgeometry", "600x300-0-0"}, ""},
        {"nothing Qt reads", {"-qwindowgeometry", "huge"}, ""},
        {"numbers past an int, which Qt ignores", {"-qwindowgeometry", "99999999999x99999999999"}, ""},
        {"Qt stops before the large one", {"-qwindowgeometry", "600x300y99999x99999"}, ""},
        {"too wide and too high",
         {"-qwindowgeometry", "99999x99999+0+0"},
         "option '-qwindowgeometry' " + tooLarge + "'99999x99999+0+0'" + most},
        {"one pixel too wide",
         {"-qwindowgeometry", "16385x10"},
         "option '-qwindowgeometry' " + tooLarge + "'16385x10'" + most},
        {"one pixel too high",
         {"-qwindowgeometry", "10x16385"},
         "option '-qwindowgeometry' " + tooLarge + "'10x16385'" + most},
        {"a height alone",
         {"-qwindowgeometry", "x99999"},
         "option '-qwindowgeometry' " + tooLarge + "'x99999'" + most},
        {"the largest int",
         {"--qwindowgeometry", "2147483647x1"},
         "option '-qwindowgeometry' " + tooLarge + "'2147483647x1'" + most},
        {"X11's alias", {"-geometry", "1x99999"}, "option '-geometry' " + tooLarge + "'1x99999'" + most},
        {"a style sheet that is missing, which Qt only warns of", {"-stylesheet", "no-such.qss"}, ""},
#ifndef _WIN32
        {"a device that never ends",
         {"-stylesheet", "/dev/zero"},
         "option '-stylesheet' wants a file to read: '/dev/zero" + notAFile},
#endif
        {"a folder, after =", {"--stylesheet=."}, "option '-stylesheet' wants a file to read: '." + notAFile},
        // The first thing wrong counts, as with the rest of the command line.
        {"after a request", {"--help", "-qwindowgeometry", "99999x99999"}, ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.Asked, c.problem.empty()
                                  ? (c.arguments.front() == "--help" ? Request::Help : Request::Run)
                                  : Request::Wrong)
            << c.name;
        EXPECT_EQ(line.Problem, c.problem) << c.name;
    }
}

TEST(CommandLine, TakesEachOptionOfTheTableInItsFormsOnItsPlatforms) {
    for (const QtOption& option : QtOptions) {
        const std::string name(option.Name);
        const std::vector<std::string> bare =
            option.Value.empty() ? std::vector<std::string>{name} : std::vector<std::string>{name, "v"};
        for (const Platform platform : {Platform::Linux, Platform::Windows}) {
            const Request expected =
                option.X11Only && platform == Platform::Windows ? Request::Wrong : Request::Run;
            EXPECT_EQ(Parse(bare, platform).Asked, expected) << name;
            std::vector<std::string> doubled = bare;
            doubled.front().insert(0, "-");
            EXPECT_EQ(Parse(doubled, platform).Asked, expected) << "-" << name;
        }
        EXPECT_EQ(Parse({name + "=v"}).Asked, option.WithEquals ? Request::Run : Request::Wrong) << name;
    }
}

TEST(HelpText, ListsQtsOptionsFromTheTableAndX11sOnlyOnLinux) {
    for (const Platform platform : {Platform::Linux, Platform::Windows}) {
        const bool onLinux = platform == Platform::Linux;
        std::vector<std::string> listed;
        bool x11Section = false;
        for (const std::string& line : Lines(HelpText(platform))) {
            x11Section = x11Section || line == "On X11 only:";
            if (!line.starts_with("  -") || line.starts_with("  -h, --help"))
                continue;
            listed.push_back(line.substr(2, line.find(' ', 2) - 2));
            const QtOption* option = nullptr;
            for (const QtOption& o : QtOptions)
                option = o.Name == listed.back() ? &o : option;
            ASSERT_NE(option, nullptr) << "the help lists an option that is not Qt's: " << line;
            EXPECT_EQ(option->X11Only, x11Section) << line;
            std::string forms = "  " + std::string(option->Name);
            if (!option->Value.empty())
                forms += " " + std::string(option->Value);
            if (option->WithEquals)
                forms += ", " + std::string(option->Name) + "=" + std::string(option->Value);
            // The meaning follows two blanks on, or starts on the next line below a start too wide.
            EXPECT_TRUE(line.starts_with(forms + "  ") || line == forms) << "'" << forms << "' in: " << line;
            const std::string& meaning = line == forms ? *std::next(&line) : line;
            EXPECT_NE(meaning.find(option->Meaning.substr(0, 10)), std::string::npos) << line;
        }
        EXPECT_EQ(x11Section, onLinux);
        // Every option of the platform, in the table's order, X11's last.
        std::vector<std::string> expected;
        for (const bool x11Only : {false, true})
            for (const QtOption& option : QtOptions)
                if (option.X11Only == x11Only && (onLinux || !x11Only))
                    expected.emplace_back(option.Name);
        EXPECT_EQ(listed, expected);
    }
}

// Each list of the help (its lines between two that start in the first column) has one column where every
// meaning starts: on its entry's line, or on the next below a start too wide for it. A long meaning's further
// lines start in that column too, and both lists of Qt's options share theirs.
TEST(HelpText, EveryMeaningAndEachOfItsLinesStartInItsListsColumn) {
    for (const Platform platform : {Platform::Linux, Platform::Windows}) {
        const std::vector<std::string> lines = Lines(HelpText(platform));
        std::vector<std::size_t> columns;
        std::optional<std::size_t> column;
        bool meaningDue = false;
        for (const std::string& line : lines) {
            if (line.empty() || line.front() != ' ') {
                if (column)
                    columns.push_back(*column);
                column.reset();
                EXPECT_FALSE(meaningDue) << "an entry without a meaning before: " << line;
                continue;
            }
            std::size_t start = line.find_first_not_of(' ');
            const std::size_t gap = line.find("  ", start);
            if (gap != std::string::npos) {
                // An entry: its start, then its meaning two blanks or more on.
                EXPECT_FALSE(meaningDue) << "an entry without a meaning before: " << line;
                start = line.find_first_not_of(' ', gap);
            } else if (!meaningDue && (!column || start < *column)) {
                // A start too wide for the column; its meaning comes on the next line.
                meaningDue = true;
                continue;
            }
            meaningDue = false;
            if (!column)
                column = start;
            EXPECT_EQ(start, *column) << line;
        }
        if (column)
            columns.push_back(*column);
        // --help's own, Qt's options (and X11's), the exit statuses.
        ASSERT_EQ(columns.size(), platform == Platform::Linux ? 4u : 3u);
        if (platform == Platform::Linux) {
            EXPECT_EQ(columns[1], columns[2]) << "the columns of Qt's options and X11's";
        }
    }
}

TEST(HelpText, EveryLineFitsEightyColumns) {
    for (const Platform platform : {Platform::Linux, Platform::Windows})
        for (const std::string& line : Lines(HelpText(platform)))
            EXPECT_LE(QString::fromStdString(line).size(), 80) << line;
}

#ifdef _WIN32
namespace {

// What the one message box that the test opens shows: found by a timer of the thread, which runs inside the
// box's own loop, and closed with OK once read.
struct BoxSeen {
    std::wstring Caption, Text;
};
BoxSeen seen;

BOOL CALLBACK ReadBox(HWND window, LPARAM) {
    wchar_t name[16];
    GetClassNameW(window, name, 16);
    if (std::wstring_view(name) != L"#32770")
        return TRUE;
    wchar_t text[8192];
    GetWindowTextW(window, text, 8192);
    seen.Caption = text;
    // The message's static control has this id in every message box.
    GetDlgItemTextW(window, 0xFFFF, text, 8192);
    seen.Text = text;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), ReadBox, 0);
    if (!seen.Caption.empty())
        KillTimer(nullptr, timer);
}

std::optional<int> AnswerInBox(std::vector<std::string> arguments) {
    seen = {};
    Argv argv(std::move(arguments));
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    const std::optional<int> status = AnswerCommandLine(argv.Count(), argv.Pointers(), Answers::InMessageBox);
    KillTimer(nullptr, timer);
    return status;
}

std::wstring Wide(const std::string& text) {
    return QString::fromStdString(text).toStdWString();
}

// An argument as Windows hands it to main(), in the ANSI code page.
std::string InAnsiCodePage(const std::wstring& text) {
    std::string bytes(4 * text.size(), '\0');
    bytes.resize(WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

} // namespace

TEST(CommandLineOnWindows, AnswersInAMessageBoxWithTheSameExitStatuses) {
    EXPECT_EQ(AnswerInBox({"--help"}), 0);
    EXPECT_EQ(seen.Caption, L"tavrino-app-tests");
    EXPECT_EQ(seen.Text, Wide(HelpText(Platform::Windows)));

    EXPECT_EQ(AnswerInBox({"--version"}), 0);
    EXPECT_EQ(seen.Text, Wide(VersionText()));

    EXPECT_EQ(AnswerInBox({"--display", ":1"}), 2);
    EXPECT_EQ(seen.Text,
              L"tavrino: unrecognized option '--display'\nTry 'tavrino --help' for more information.\n");

    EXPECT_EQ(AnswerInBox({"-platform", "windows"}), std::nullopt);
    EXPECT_EQ(seen.Caption, L"");
}

// The real program started with no console and its standard streams redirected to files, as "tavrino --help >
// help.txt" is from a shell that has none: the answer goes to the file, and no box opens (the program would
// not end while one waited for a click).
TEST(CommandLineOnWindows, WithoutAConsoleARedirectedAnswerGoesToItsFileAndNoBoxOpens) {
    const struct {
        const wchar_t* arguments;
        DWORD code;
        std::string out, err;
    } cases[] = {
        {L"--help", 0, HelpText(Platform::Windows), ""},
        {L"--version", 0, VersionText(), ""},
        {L"--bogus", 2, "",
         "tavrino: unrecognized option '--bogus'\nTry 'tavrino --help' for more information.\n"},
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path outFile = folder / "tavrino-answer-out.txt";
    const std::filesystem::path errFile = folder / "tavrino-answer-err.txt";
    const std::wstring program = std::filesystem::path(TAVRINO_PROGRAM).wstring();
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.arguments).toStdString());
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const auto opened = [&](const std::filesystem::path& file, DWORD access, DWORD disposition) {
            return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                               disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        };
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = opened(L"NUL", GENERIC_READ, OPEN_EXISTING);
        startup.hStdOutput = opened(outFile, GENERIC_WRITE, CREATE_ALWAYS);
        startup.hStdError = opened(errFile, GENERIC_WRITE, CREATE_ALWAYS);
        ASSERT_NE(startup.hStdOutput, INVALID_HANDLE_VALUE);
        ASSERT_NE(startup.hStdError, INVALID_HANDLE_VALUE);
        std::wstring line = L"\"" + program + L"\" " + c.arguments;
        PROCESS_INFORMATION child{};
        const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                            DETACHED_PROCESS, nullptr, nullptr, &startup, &child);
        for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
            CloseHandle(handle);
        ASSERT_TRUE(started) << "cannot start " TAVRINO_PROGRAM;
        CloseHandle(child.hThread);
        // It answers within a second; the bound leaves the case's timeout for the report.
        if (WaitForSingleObject(child.hProcess, 10000) == WAIT_TIMEOUT) {
            TerminateProcess(child.hProcess, 99);
            WaitForSingleObject(child.hProcess, INFINITE);
            CloseHandle(child.hProcess);
            FAIL() << "still running after 10 s, as when a box waits for a click";
        }
        DWORD status = 99;
        GetExitCodeProcess(child.hProcess, &status);
        CloseHandle(child.hProcess);
        EXPECT_EQ(status, c.code);
        // The streams are in text mode, which writes each line end as CR LF.
        const auto written = [](const std::filesystem::path& file) {
            std::ifstream stream(file, std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
            std::erase(bytes, '\r');
            return bytes;
        };
        EXPECT_EQ(written(outFile), c.out);
        EXPECT_EQ(written(errFile), c.err);
    }
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
}

TEST(CommandLineOnWindows, AFileDroppedOnTheIconIsRefusedInABoxThatSaysWhy) {
    const std::wstring file = L"C:\\Users\\Lëtzebuerg\\fless.txt";
    EXPECT_EQ(AnswerInBox({InAnsiCodePage(file)}), 2);
    EXPECT_EQ(seen.Text, L"tavrino: " + Wide(Operand(QString::fromStdWString(file).toStdString())) +
                             L"\nTry 'tavrino --help' for more information.\n");
}
#endif
