// Reads what a real X server shows of one window, for the end-to-end tests:
//   xprobe grab WINID FILE          saves the window's picture as PNG
//   xprobe count WINID X Y W H RGB  prints how many pixels of colour RGB (hex RRGGBB) lie in that rectangle
//   xprobe other WINID X Y W H      prints how many pixels there differ from the rectangle's top-left pixel
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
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

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: xprobe grab|count|other WINID ...\n");
        return 2;
    }
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(a[2].toULongLong())).toImage();
    if (a[1] == "grab")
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
