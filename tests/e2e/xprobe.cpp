// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads what a real X server shows of one window, in device pixels, for the end-to-end tests:
//   xprobe grab WINID FILE            saves the window's picture as PNG
//   xprobe count WINID X Y W H RGB    prints how many pixels of that rectangle are of colour RGB (hex RRGGBB)
//                                     or, as smoothed glyph edges are, a blend at least half of it over the
//                                     rectangle's background (its most common colour)
//   xprobe bounds WINID X Y W H RGB   prints "LEFT TOP RIGHT BOTTOM" of the pixels of exactly that colour,
//                                     or "none"
//   xprobe ink WINID X Y W H          prints "LEFT RIGHT" of the columns in that rectangle that hold a pixel
//                                     unlike its most common colour, or "none"
//   xprobe blocks WINID X Y W H N     prints how many N x N blocks of that rectangle, aligned to the
//                                     window's corner, hold more than one colour (none do in a picture
//                                     enlarged N times)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

bool HasColour(const QImage& image, int x, int y, QRgb wanted) {
    return (image.pixel(x, y) & RGB_MASK) == wanted;
}

QRgb MostCommonColour(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++colours[image.pixel(x, y) & RGB_MASK];
    QRgb common = 0;
    int most = 0;
    for (const auto& [colour, count] : colours)
        if (count > most)
            common = colour, most = count;
    return common;
}

// Whether `pixel` is `wanted` laid over `background` with a coverage of at least one half.
bool MostlyOf(QRgb pixel, QRgb wanted, QRgb background) {
    const double toward[] = {double(qRed(wanted) - qRed(background)),
                             double(qGreen(wanted) - qGreen(background)),
                             double(qBlue(wanted) - qBlue(background))};
    const double seen[] = {double(qRed(pixel) - qRed(background)), double(qGreen(pixel) - qGreen(background)),
                           double(qBlue(pixel) - qBlue(background))};
    double along = 0, length = 0;
    for (int channel = 0; channel < 3; ++channel) {
        along += seen[channel] * toward[channel];
        length += toward[channel] * toward[channel];
    }
    if (length == 0)
        return pixel == wanted;
    const double coverage = along / length;
    double aside = 0;
    for (int channel = 0; channel < 3; ++channel)
        aside += std::pow(seen[channel] - coverage * toward[channel], 2);
    return coverage >= 0.5 && aside <= 0.0625 * length;
}

int CountPixels(const QImage& image, const QRect& rect, QRgb wanted) {
    const QRgb background = MostCommonColour(image, rect);
    int found = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            found += MostlyOf(image.pixel(x, y) & RGB_MASK, wanted, background) ? 1 : 0;
    return found;
}

QRect Bounds(const QImage& image, const QRect& rect, QRgb wanted) {
    QRect bounds;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (HasColour(image, x, y, wanted))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The ink's first and last columns; both -1 when the rectangle is one colour.
std::pair<int, int> InkColumns(const QImage& image, const QRect& rect) {
    const QRgb background = MostCommonColour(image, rect);
    int left = -1, right = -1;
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (!HasColour(image, x, y, background)) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
    return {left, right};
}

bool OneColour(const QImage& image, const QRect& block) {
    const QRgb first = image.pixel(block.topLeft()) & RGB_MASK;
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            if (!HasColour(image, x, y, first))
                return false;
    return true;
}

int MixedBlocks(const QImage& image, const QRect& rect, int n) {
    int mixed = 0;
    for (int y = (rect.top() + n - 1) / n * n; y + n - 1 <= rect.bottom(); y += n)
        for (int x = (rect.left() + n - 1) / n * n; x + n - 1 <= rect.right(); x += n)
            mixed += OneColour(image, QRect(x, y, n, n)) ? 0 : 1;
    return mixed;
}

} // namespace

int main(int argc, char* argv[]) {
    // The probe measures device pixels, whatever scale factor the display asks for.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    const bool grab = a.size() == 4 && a[1] == "grab";
    const bool ink = a.size() == 7 && a[1] == "ink";
    const bool withArgument = a.size() == 8 && (a[1] == "count" || a[1] == "bounds" || a[1] == "blocks");
    if (!grab && !ink && !withArgument) {
        std::fprintf(stderr, "usage: xprobe grab WINID FILE | xprobe count|bounds WINID X Y W H RRGGBB"
                             " | xprobe ink WINID X Y W H | xprobe blocks WINID X Y W H N\n");
        return 2;
    }
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(a[2].toULongLong())).toImage();
    if (grab)
        return image.save(a[3], "PNG") ? 0 : 1;
    const QRect rect = QRect(a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt()) & image.rect();
    if (ink) {
        const auto [left, right] = InkColumns(image, rect);
        if (left < 0)
            std::printf("none\n");
        else
            std::printf("%d %d\n", left, right);
        return 0;
    }
    if (a[1] == "blocks") {
        const int n = a[7].toInt();
        if (n < 1) {
            std::fprintf(stderr, "xprobe: block size %s is not a positive number\n", qPrintable(a[7]));
            return 2;
        }
        std::printf("%d\n", MixedBlocks(image, rect, n));
        return 0;
    }
    const QRgb wanted = a[7].toUInt(nullptr, 16);
    if (a[1] == "count") {
        std::printf("%d\n", CountPixels(image, rect, wanted));
        return 0;
    }
    const QRect bounds = Bounds(image, rect, wanted);
    if (bounds.isEmpty())
        std::printf("none\n");
    else
        std::printf("%d %d %d %d\n", bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
    return 0;
}
