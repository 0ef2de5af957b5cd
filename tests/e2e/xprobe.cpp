// Reads what a real X server shows of one window, for the end-to-end tests:
//   xprobe grab WINID FILE          saves the window's picture as PNG
//   xprobe count WINID X Y W H RGB  prints how many pixels of colour RGB (hex RRGGBB) lie in that rectangle
//   xprobe other WINID X Y W H      prints how many pixels there differ from the rectangle's top-left pixel
//   xprobe close WINID              asks the window to close, as a window manager's close box does
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

int CountPixels(const QImage& image, const QStringList& a, const std::function<bool(QRgb, QRgb)>& counts) {
    const QRect rect(a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt());
    const QRgb corner = image.pixel(rect.topLeft());
    int found = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            found += counts(image.pixel(x, y) & RGB_MASK, corner & RGB_MASK) ? 1 : 0;
    return found;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Sends WM_DELETE_WINDOW, the message behind the close box and Alt+F4.
int AskToClose(xcb_window_t window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0)
        return 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    const int failed = xcb_flush(connection) > 0 ? 0 : 1;
    xcb_disconnect(connection);
    return failed;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "usage: xprobe grab|count|other|close WINID ...\n");
        return 2;
    }
    if (a[1] == "close")
        return AskToClose(static_cast<xcb_window_t>(a[2].toUInt()));
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(a[2].toULongLong())).toImage();
    if (a[1] == "grab" && a.size() == 4)
        return image.save(a[3], "PNG") ? 0 : 1;
    if (a[1] == "count" && a.size() == 8) {
        const QRgb wanted = a[7].toUInt(nullptr, 16);
        std::printf("%d\n", CountPixels(image, a, [wanted](QRgb p, QRgb) { return p == wanted; }));
        return 0;
    }
    if (a[1] == "other" && a.size() == 7) {
        std::printf("%d\n", CountPixels(image, a, [](QRgb p, QRgb corner) { return p != corner; }));
        return 0;
    }
    std::fprintf(stderr, "xprobe: bad arguments\n");
    return 2;
}
