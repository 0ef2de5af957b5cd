// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrino {

// Where the program runs decides which of Qt's options there are: X11's exist only on Linux.
enum class Platform { Linux, Windows };
#ifdef _WIN32
inline constexpr Platform ThisPlatform = Platform::Windows;
#else
inline constexpr Platform ThisPlatform = Platform::Linux;
#endif

// The part of Qt that takes an option out of argv, in the order in which Qt reads the command line: the
// choice of the platform plugin, the xcb plugin as it starts, then QCoreApplication, QGuiApplication and
// QApplication. Each part reads what the parts before it left, so the order decides which argument is whose.
enum class QtPart { Platform, Xcb, Core, Gui, Widgets };

// What a value must be for Qt to run with it; a value Qt cannot take without crashing or hanging is refused.
enum class QtValue {
    Any,
    // A window's size and place, which Qt takes as X11 does ("600x300+10-20"): no side longer than
    // LongestWindowSide, which Qt could not draw without a picture of the whole window in memory.
    Geometry,
    // A file that Qt reads whole: one that exists must be a regular file, not a FIFO or a device that never
    // ends.
    File,
};

// The longest side of a window that Qt is let draw: twice the widest screens, whose window already takes a
// picture of 1 GiB.
inline constexpr int LongestWindowSide = 16384;

// One option that Qt 6 takes out of argv itself, with one dash or two. --help lists them from QtOptions.
struct QtOption {
    std::string_view Name;
    // The value that follows as the next argument, as the help names it; empty for a switch.
    std::string_view Value;
    // Also accepted as -name=VALUE.
    bool WithEquals;
    bool X11Only;
    QtPart Part;
    std::string_view Meaning;
    QtValue Checked = QtValue::Any;
};

inline constexpr std::array QtOptions{
    QtOption{"-platform", "NAME", false, false, QtPart::Platform,
             "the platform plugin: xcb (X11), wayland, windows, offscreen, ..."},
    QtOption{"-platformpluginpath", "DIR", false, false, QtPart::Platform,
             "look for platform plugins in DIR too"},
    QtOption{"-platformtheme", "NAME", false, false, QtPart::Platform, "the platform theme"},
    QtOption{"-plugin", "NAME", false, false, QtPart::Gui, "load the input plugin NAME"},
    QtOption{"-qwindowgeometry", "GEOMETRY", false, false, QtPart::Platform,
             "the window's place and size, as WIDTHxHEIGHT+X+Y", QtValue::Geometry},
    QtOption{"-qwindowtitle", "TITLE", false, false, QtPart::Platform, "the window's title"},
    QtOption{"-qwindowicon", "ICON", false, false, QtPart::Platform,
             "the window's icon: a picture file by its absolute path, else the theme's icon of that name"},
    QtOption{"-reverse", "", false, false, QtPart::Gui, "lay the window out from right to left"},
    QtOption{"-session", "NAME", false, false, QtPart::Gui, "the session to restore"},
    QtOption{"-style", "NAME", true, false, QtPart::Gui, "the widget style, such as Fusion or Windows"},
    QtOption{"-stylesheet", "FILE", true, false, QtPart::Widgets, "the style sheet to apply", QtValue::File},
    QtOption{"-widgetcount", "", false, false, QtPart::Widgets, "at the end, say how many widgets were left"},
    QtOption{"-testability", "", false, false, QtPart::Gui, "load Qt's testability plugin"},
    QtOption{"-qmljsdebugger", "VALUE", true, false, QtPart::Core,
             "Qt's QML debugger; does nothing, as the quiz has no QML"},
    QtOption{"-qdebug", "", false, false, QtPart::Widgets, "obsolete; does nothing"},
    QtOption{"-qdevel", "", false, false, QtPart::Widgets, "obsolete; does nothing"},
    QtOption{"-display", "DISPLAY", false, true, QtPart::Xcb, "the X display to use instead of $DISPLAY"},
    QtOption{"-geometry", "GEOMETRY", false, true, QtPart::Platform, "the same as -qwindowgeometry",
             QtValue::Geometry},
    QtOption{"-title", "TITLE", false, true, QtPart::Platform, "the same as -qwindowtitle"},
    QtOption{"-icon", "ICON", false, true, QtPart::Platform, "the same as -qwindowicon"},
    QtOption{"-name", "NAME", false, true, QtPart::Xcb, "the instance name in the window's class"},
    QtOption{"-visual", "ID", false, true, QtPart::Xcb, "the X visual to use"},
    QtOption{"-dograb", "", false, true, QtPart::Xcb,
             "let menus grab mouse and keyboard, even under a debugger"},
    QtOption{"-nograb", "", false, true, QtPart::Xcb, "never let menus grab mouse and keyboard"},
};

// What the command line asks for. Qt's own options and their values are allowed and left for the application
// object, which takes them out of argv; --help, --version and any other argument are answered here, before Qt
// looks for a display.
struct CommandLine {
    enum class Request { Run, Help, Version, Wrong };
    Request Asked = Request::Run;
    // For Wrong: what is wrong, as one line ("unrecognized option '--x'").
    std::string Problem;
};

CommandLine ParseCommandLine(std::span<char* const> arguments, Platform platform = ThisPlatform);

// The texts of --help and --version.
std::string HelpText(Platform platform = ThisPlatform);
std::string VersionText();

// Where the answers to the command line show.
enum class Answers {
    OnStreams,
#ifdef _WIN32
    // A GUI program started from Explorer has no console, so the text would go nowhere.
    InMessageBox,
#endif
};

// Where this process's answers show: on Windows in a message box unless a console or a redirection takes
// them, by the rule that Qt's own QCommandLineParser follows; elsewhere on the standard streams.
Answers WhereAnswersShow();

// Answers --help, --version or a wrong command line and returns the exit status; nothing when the quiz is to
// start. Needs no display on the streams.
std::optional<int> AnswerCommandLine(int argc, char* argv[], Answers shown = WhereAnswersShow());

} // namespace tavrino
