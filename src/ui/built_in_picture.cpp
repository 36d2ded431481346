// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_picture.h"

#include <QImageReader>

namespace miretan {

QImage ReadBuiltInPicture(const QString& resource) {
    QImageReader reader(resource, QByteArrayLiteral("png"));
    // With the format named and no detection, no plugin claims PNG and the built-in reader is
    // taken without loading any plugin.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace miretan
