// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_picture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cstring>

namespace miretan {
namespace {

constexpr char kPixelsMark[] = "MRPX";
constexpr qsizetype kPixelsHeader = 12;  // the mark, the width and the height

// "MRPX", the width and the height (little-endian), then the rows of Format_ARGB32 pixels.
QImage ReadPixels(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kPixelsHeader || std::memcmp(bytes.constData(), kPixelsMark, 4) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        bytes.size() != kPixelsHeader + qsizetype(width) * height * 4)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < image.height(); ++y)
        qFromLittleEndian<quint32>(bytes.constData() + kPixelsHeader + qsizetype(y) * width * 4,
                                   width, image.scanLine(y));
    return image;
}

}  // namespace

QImage ReadBuiltInPicture(const QString& resource) {
    if (resource.endsWith(QLatin1String(".pixels"))) return ReadPixels(resource);
    QImageReader reader(resource, QByteArrayLiteral("png"));
    // With the format named and no detection, no plugin claims PNG and the built-in reader is
    // taken without loading any plugin.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace miretan
