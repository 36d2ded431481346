// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/core_path.h"

#include <QByteArray>
#include <QDir>

namespace miretan {

std::string CorePath(const QString& path) {
    // The system's own separators, so that the core's messages name the file as the user knows it.
    const QByteArray utf8 = QDir::toNativeSeparators(path).toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

}  // namespace miretan
