// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X server of $DISPLAY and measures it at its ready state:
//   startup-probe NAME_PREFIX DIRECTORY PROGRAM [ARGUMENTS...]
// prints "MILLISECONDS PEAK_RSS_KIB": the time from just before exec until a top-level window whose name
// starts with NAME_PREFIX is mapped, and the program's peak resident set once it has gone idle after that.
// The program runs in DIRECTORY and is ended with SIGTERM afterwards.
#include "bench/peak-rss.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(20);
constexpr auto IdleTimeout = std::chrono::seconds(10);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup-probe: %s\n", message.c_str());
    std::exit(1);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        Fail("cannot intern atom " + std::string(name));
    return reply->atom;
}

bool Ended(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            Fail("cannot connect to the X server of $DISPLAY");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmName_ = Atom(connection_, "_NET_WM_NAME");
        // Without a window manager every top-level window is a child of the root, so its creation and
        // mapping are both reported there.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        // A round trip, so the server watches the root before the program starts.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    enum class Outcome { Mapped, Ended, TimedOut };

    // Waits until a mapped top-level window carries a name starting with prefix.
    Outcome WaitForMappedWindow(std::string_view prefix, pid_t pid, Clock::time_point deadline) {
        std::set<xcb_window_t> mapped;
        while (Clock::now() < deadline) {
            if (Ended(pid))
                return Outcome::Ended;
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(NextEvent(deadline), &std::free);
            if (!event)
                continue;
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                // The name may be set after the map; watch it from the window's creation.
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(
                    connection_, reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window,
                    XCB_CW_EVENT_MASK, &mask);
                xcb_flush(connection_);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto window = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
                mapped.insert(window);
                if (Name(window).starts_with(prefix))
                    return Outcome::Mapped;
                break;
            }
            case XCB_UNMAP_NOTIFY:
                mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event.get())->window);
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto window = reinterpret_cast<xcb_property_notify_event_t*>(event.get())->window;
                if (mapped.contains(window) && Name(window).starts_with(prefix))
                    return Outcome::Mapped;
                break;
            }
            case 0:
                Fail("X error while watching the windows");
            }
        }
        return Outcome::TimedOut;
    }

private:
    xcb_generic_event_t* NextEvent(Clock::time_point deadline) {
        if (auto* event = xcb_poll_for_event(connection_))
            return event;
        if (xcb_connection_has_error(connection_))
            Fail("lost the X server");
        // Wakes at least every 100 ms to see whether the program is still there.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(std::clamp<long long>(left.count(), 0, 100)));
        return xcb_poll_for_event(connection_);
    }

    // The UTF-8 _NET_WM_NAME, or the plain WM_NAME when the window has none.
    std::string Name(xcb_window_t window) {
        for (xcb_atom_t property : {netWmName_, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            const auto cookie =
                xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
                xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
            if (reply && xcb_get_property_value_length(reply.get()) > 0)
                return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
        }
        return {};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_;
};

// CPU time of every thread of the process so far, in nanoseconds.
long long CpuNanoseconds(pid_t pid) {
    long long total = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        long long onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    return total;
}

// Waits until the process spends under a millisecond of CPU time in 200 ms; a blinking text cursor
// costs far less than that.
bool WaitUntilIdle(pid_t pid) {
    const auto deadline = Clock::now() + IdleTimeout;
    long long before = CpuNanoseconds(pid);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long now = CpuNanoseconds(pid);
        if (now - before < 1'000'000)
            return true;
        before = now;
    }
    return false;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4)
        Fail("usage: startup-probe NAME_PREFIX DIRECTORY PROGRAM [ARGUMENTS...]");
    const std::string_view prefix = argv[1];
    const char* directory = argv[2];

    Display display;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid == 0) {
        if (chdir(directory) != 0) {
            std::perror(directory);
            _exit(127);
        }
        execv(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }

    switch (display.WaitForMappedWindow(prefix, pid, start + MapTimeout)) {
    case Display::Outcome::Mapped:
        break;
    case Display::Outcome::Ended:
        Fail("the program ended before a window named like '" + std::string(prefix) + "' was mapped");
    case Display::Outcome::TimedOut:
        End(pid);
        Fail("no window named like '" + std::string(prefix) + "' was mapped");
    }
    const auto mappedAt = Clock::now();
    if (!WaitUntilIdle(pid)) {
        End(pid);
        Fail("the program did not go idle");
    }
    const auto peak = tavrino::bench::PeakRssKib("/proc/" + std::to_string(pid) + "/status");
    End(pid);
    if (!peak)
        Fail("no peak resident set in /proc");
    std::printf("%.3f %lld\n", std::chrono::duration<double, std::milli>(mappedAt - start).count(), *peak);
    return 0;
}
