// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_folders.h"

#include <QSettings>
#include <QStandardPaths>

namespace miretan {

namespace {

QString& MovedDataFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString UserDataFolder() {
    const QString& moved = MovedDataFolder();
    return moved.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           : moved;
}

void KeepUserFilesIn(const QString& folder) {
    // The registry has no place of a folder's own: every QSettings() made after this is an INI
    // file, which QSettings puts under the path given for its scope.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       folder + QStringLiteral("/config"));
    MovedDataFolder() = folder + QStringLiteral("/data");
}

}  // namespace miretan
