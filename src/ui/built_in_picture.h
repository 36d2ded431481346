// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures compiled into the program. Those of the window's first frame are compiled in
// as their pixels (".pixels", made from the committed PNGs by cmake/picture_pixels.py): decoding
// a PNG costs more than all else the pictures cost at the start. The rest are PNG files, read by
// Qt's own PNG reader: left to find a reader itself, QImageReader asks every image format
// plugin installed whether it reads PNG, and so loads each of them (and the libraries they
// need).

#include <QImage>
#include <QString>

namespace miretan {

// The picture `resource`, ".pixels" or PNG; a null image when it cannot be read.
QImage ReadBuiltInPicture(const QString& resource);

}  // namespace miretan
