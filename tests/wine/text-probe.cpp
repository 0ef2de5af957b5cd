// SPDX-FileCopyrightText: 2027 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads an installer's wizard window back through Windows' own API and says whether any text on it is cut:
// each visible label, button, box and group's text, laid out as the control lays it out (word-wrapped where
// it wraps), against the control's client rectangle; all but a progress page's status line, which shows the
// path of each file as long as it is. A label whose text runs past its bottom hides it under what follows.
// Another process's font handle means nothing here, so the text is measured in the fonts the wizard is made
// with: the dialog's MS Shell Dlg 8, bold for the page header, and bold 12 for the title beside the picture.
//   text-probe TITLE check  waits for a window whose title begins with TITLE and checks its page
//   text-probe TITLE next   presses its Next button, whatever it is called, and checks each page that follows
//                           until one stays with its Next button enabled
//   text-probe TITLE finish unticks the last page's check boxes, presses Finish and waits until the window
//   goes
// Prints each text it measured, "fits" or "cut", one a line, in UTF-8; exit 0 when all fit (or the window
// went), 1 when one is cut, 2 when no such window or page came (or the window stayed).
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kPollMs = 100;
constexpr int kSettleMs = 600;
constexpr int kHeaderTitleId = 1037;

void PrintLine(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), length, nullptr, nullptr);
    std::fputs(bytes.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct Found {
    const wchar_t* title;
    HWND window;
};

HWND FindWizard(const wchar_t* title) {
    Found found{title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Found*>(data);
            if (IsWindowVisible(window) && ClassOf(window) == L"#32770" &&
                TextOf(window).rfind(wanted->title, 0) == 0) {
                wanted->window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.window;
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> all;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

// The page is the visible dialog inside the wizard; each page the wizard shows is a window of its own.
HWND PageOf(HWND wizard) {
    for (HWND child : Descendants(wizard)) {
        if (GetParent(child) == wizard && IsWindowVisible(child) && ClassOf(child) == L"#32770") {
            return child;
        }
    }
    return nullptr;
}

bool NextEnabled(HWND wizard) {
    HWND next = GetDlgItem(wizard, IDOK);
    return next != nullptr && IsWindowVisible(next) && IsWindowEnabled(next);
}

bool IsTextStatic(LONG style) {
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        return true;
    default:
        return false;
    }
}

class Fonts {
public:
    Fonts() : dpi_(GetDeviceCaps(screen_, LOGPIXELSY)) {
        normal_ = Make(8, FW_NORMAL);
        bold_ = Make(8, FW_BOLD);
        title_ = Make(12, FW_BOLD);
    }
    ~Fonts() {
        DeleteObject(normal_);
        DeleteObject(bold_);
        DeleteObject(title_);
        ReleaseDC(nullptr, screen_);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    HDC Screen() const { return screen_; }
    int Pixels(int at96) const { return MulDiv(at96, dpi_, 96); }
    HFONT normal_ = nullptr;
    HFONT bold_ = nullptr;
    HFONT title_ = nullptr;

private:
    HFONT Make(int points, int weight) const {
        return CreateFontW(-MulDiv(points, dpi_, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                           L"MS Shell Dlg");
    }
    HDC screen_ = GetDC(nullptr);
    int dpi_;
};

// The size TEXT takes in FONT, laid out with FLAGS in WIDTH.
SIZE Measure(const Fonts& fonts, HFONT font, const std::wstring& text, UINT flags, int width) {
    HGDIOBJ old = SelectObject(fonts.Screen(), font);
    RECT box{0, 0, width, 0};
    DrawTextW(fonts.Screen(), text.c_str(), static_cast<int>(text.size()), &box, flags | DT_CALCRECT);
    SelectObject(fonts.Screen(), old);
    return {box.right, box.bottom};
}

// Checks every visible text of WIZARD's current page and its frame, a line each in REPORT; true when all fit.
bool CheckPage(HWND wizard, const Fonts& fonts, std::wstring& report) {
    const HWND page = PageOf(wizard);
    const std::vector<HWND> controls = Descendants(wizard);
    // The welcome and finish pages hold the wizard picture; their title is the label nearest the top.
    HWND title = nullptr;
    bool pictured = false;
    LONG top = 0;
    for (HWND control : controls) {
        if (GetParent(control) != page || !IsWindowVisible(control) || ClassOf(control) != L"Static") {
            continue;
        }
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        pictured = pictured || (style & SS_TYPEMASK) == SS_BITMAP;
        RECT place;
        GetWindowRect(control, &place);
        if (IsTextStatic(style) && (title == nullptr || place.top < top)) {
            title = control;
            top = place.top;
        }
    }
    if (!pictured) {
        title = nullptr;
    }
    // A progress page's one-line status names the file at hand, a path as long as it is, and moves on.
    bool progress = false;
    for (HWND control : controls) {
        progress = progress || (GetParent(control) == page && ClassOf(control) == L"msctls_progress32");
    }

    bool fits = true;
    for (HWND control : controls) {
        const std::wstring text = TextOf(control);
        if (!IsWindowVisible(control) || text.find_first_not_of(L' ') == std::wstring::npos) {
            continue;
        }
        const std::wstring kind = ClassOf(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        RECT client;
        GetClientRect(control, &client);
        int width = client.right;
        const int height = client.bottom;
        HFONT font = fonts.normal_;
        if (control == title) {
            font = fonts.title_;
        } else if (GetDlgCtrlID(control) == kHeaderTitleId && GetParent(control) == wizard) {
            font = fonts.bold_;
        }
        UINT flags = DT_EXPANDTABS;
        if (kind == L"Static") {
            if (!IsTextStatic(style)) {
                continue;
            }
            const LONG type = style & SS_TYPEMASK;
            if (progress && type == SS_LEFTNOWORDWRAP) {
                continue;
            }
            flags |= (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) ? DT_SINGLELINE : DT_WORDBREAK;
            if (style & SS_NOPREFIX) {
                flags |= DT_NOPREFIX;
            }
        } else if (kind == L"Button") {
            switch (style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                // The raised edge and the focus rectangle inside it.
                width -= fonts.Pixels(6);
                break;
            case BS_GROUPBOX:
                width -= fonts.Pixels(16);
                break;
            default:
                // A check box or a radio button: the box, and the gap before its text.
                width -= fonts.Pixels(17);
                break;
            }
            flags |= (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        } else {
            continue;
        }
        const SIZE needs = Measure(fonts, font, text, flags, width);
        // A group box's caption sits on its frame; only its width counts.
        const bool group = kind == L"Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
        const bool cut = needs.cx > width || (!group && needs.cy > height);
        fits = fits && !cut;
        wchar_t sizes[96];
        std::swprintf(sizes, 96, L" %ls %d: needs %ldx%ld in %dx%d: ", kind.c_str(), GetDlgCtrlID(control),
                      needs.cx, needs.cy, width, height);
        report += (cut ? L"cut" : L"fits") + std::wstring(sizes) + text + L'\n';
    }
    return fits;
}

// Waits until WIZARD shows a page other than BEFORE that stays, with Next enabled, and checks it; checks too
// each page it passes through, such as the one that shows the progress, if it saw it for long enough to read
// it.
int Settle(HWND wizard, HWND before, const Fonts& fonts) {
    bool fits = true;
    HWND seen = before;
    std::wstring passing;
    bool passingFits = true;
    DWORD since = GetTickCount();
    for (DWORD waited = 0; waited < kWaitMs; waited += kPollMs) {
        if (!IsWindow(wizard)) {
            break;
        }
        const HWND page = PageOf(wizard);
        if (page != seen) {
            if (!passing.empty()) {
                PrintLine(L"page, passed through\n" + passing);
                fits = fits && passingFits;
            }
            passing.clear();
            seen = page;
            since = GetTickCount();
            if (page != nullptr && before != nullptr) {
                Sleep(kPollMs);
                passingFits = CheckPage(wizard, fonts, passing);
            }
        } else if (page != nullptr && page != before && NextEnabled(wizard) &&
                   GetTickCount() - since >= kSettleMs) {
            std::wstring report;
            const bool settledFits = CheckPage(wizard, fonts, report);
            // A page still being filled in shows nothing yet.
            if (!report.empty()) {
                PrintLine(L"page\n" + report);
                return settledFits && fits ? 0 : 1;
            }
        }
        Sleep(kPollMs);
    }
    std::fputs("text-probe: no page stayed\n", stderr);
    return 2;
}

} // namespace

// Clicks WIZARD's Next button, as a user would: Install, Finish or whatever it says.
void PressNext(HWND wizard) {
    PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(wizard, IDOK)));
}

// Unticks the check boxes of WIZARD's page, so its last page starts nothing, and presses Finish; true once
// the window is gone.
bool Finish(HWND wizard) {
    const HWND page = PageOf(wizard);
    for (HWND control : Descendants(wizard)) {
        const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        if (GetParent(control) == page && ClassOf(control) == L"Button" &&
            (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)) {
            SendMessageW(control, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    PressNext(wizard);
    for (int waited = 0; waited < kWaitMs; waited += kPollMs) {
        if (!IsWindow(wizard)) {
            return true;
        }
        Sleep(kPollMs);
    }
    std::fputs("text-probe: the window stayed\n", stderr);
    return false;
}

int wmain(int argc, wchar_t** argv) {
    const std::wstring step = argc == 3 ? argv[2] : L"";
    if (step != L"check" && step != L"next" && step != L"finish") {
        std::fputws(L"usage: text-probe TITLE check|next|finish\n", stderr);
        return 2;
    }
    HWND wizard = nullptr;
    for (int waited = 0; wizard == nullptr && waited < kWaitMs; waited += kPollMs) {
        wizard = FindWizard(argv[1]);
        if (wizard == nullptr) {
            Sleep(kPollMs);
        }
    }
    if (wizard == nullptr) {
        std::fputs("text-probe: no such window\n", stderr);
        return 2;
    }
    if (step == L"finish") {
        return Finish(wizard) ? 0 : 2;
    }
    const Fonts fonts;
    if (step == L"check") {
        return Settle(wizard, nullptr, fonts);
    }
    const HWND before = PageOf(wizard);
    PressNext(wizard);
    return Settle(wizard, before, fonts);
}
