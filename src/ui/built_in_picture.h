// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures compiled into the program are PNG files, read by Qt's own PNG reader. Left to
// find a reader itself, QImageReader asks every image format plugin installed whether it reads
// PNG, and so loads each of them (and the libraries they need) at the window's start.

#include <QImage>
#include <QString>

namespace miretan {

// The PNG picture `resource`; a null image when it cannot be read.
QImage ReadBuiltInPicture(const QString& resource);

}  // namespace miretan
