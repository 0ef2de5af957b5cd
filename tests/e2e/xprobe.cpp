// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads what a real X server shows of one window, for the end-to-end tests:
//   xprobe grab WINID FILE          saves the window's picture as PNG
//   xprobe count WINID X Y W H RGB  prints how many pixels of colour RGB (hex RRGGBB) lie in that rectangle
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

int CountPixels(const QImage& image, const QRect& rect, QRgb wanted) {
    int found = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            found += (image.pixel(x, y) & RGB_MASK) == wanted ? 1 : 0;
    return found;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    const bool grab = a.size() == 4 && a[1] == "grab";
    const bool count = a.size() == 8 && a[1] == "count";
    if (!grab && !count) {
        std::fprintf(stderr, "usage: xprobe grab WINID FILE | xprobe count WINID X Y W H RRGGBB\n");
        return 2;
    }
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(a[2].toULongLong())).toImage();
    if (grab)
        return image.save(a[3], "PNG") ? 0 : 1;
    const QRect rect(a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt());
    std::printf("%d\n", CountPixels(image, rect, a[7].toUInt(nullptr, 16)));
    return 0;
}
