// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares a window's _NET_WM_ICON, as `xprop -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON` prints it,
// with the pictures it must carry:
//   icon-probe XPROP_OUTPUT PICTURE_PATTERN
// PICTURE_PATTERN names the picture of each size with %1 for its width (icons/tavrino-%1.png). Prints one
// line per icon in the property, "WxH same" or "WxH differs in N pixels" or "WxH has no picture"; exits 1
// unless every icon is its picture, pixel for pixel, or when the property holds no icon or is cut short.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

// Qt keeps the icon premultiplied by its alpha and unmultiplies it for the property, which may move a channel
// of a translucent pixel by one; premultiplied, the two are the same.
bool SamePixel(QRgb picture, QRgb shown) {
    return qPremultiply(picture) == qPremultiply(shown);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-probe XPROP_OUTPUT PICTURE_PATTERN\n");
        return 2;
    }
    QFile file(argv[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "icon-probe: cannot read %s\n", argv[1]);
        return 2;
    }
    const QString text = QString::fromLatin1(file.readAll());
    const qsizetype equals = text.indexOf('=');
    std::vector<quint32> values;
    for (const QString& value : text.mid(equals + 1).split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts))
        values.push_back(value.toUInt());
    if (equals < 0 || values.empty()) {
        std::printf("no icon: %s\n", qPrintable(text.trimmed()));
        return 1;
    }
    bool allSame = true;
    for (std::size_t at = 0; at < values.size();) {
        if (at + 2 > values.size()) {
            std::printf("the property is cut short\n");
            return 1;
        }
        const int width = static_cast<int>(values[at]), height = static_cast<int>(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || values.size() - at < std::size_t(width) * std::size_t(height)) {
            std::printf("%dx%d: the property is cut short\n", width, height);
            return 1;
        }
        const QImage picture = QImage(QString(argv[2]).arg(width)).convertToFormat(QImage::Format_ARGB32);
        int different = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, ++at)
                different +=
                    picture.size() == QSize(width, height) && SamePixel(picture.pixel(x, y), values[at]) ? 0
                                                                                                         : 1;
        if (picture.size() != QSize(width, height))
            std::printf("%dx%d has no picture\n", width, height);
        else if (different)
            std::printf("%dx%d differs in %d pixels\n", width, height, different);
        else
            std::printf("%dx%d same\n", width, height);
        allSame = allSame && picture.size() == QSize(width, height) && different == 0;
    }
    return allSame ? 0 : 1;
}
