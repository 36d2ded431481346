// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_type_names.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>

namespace miretan {

namespace {

// Owns a dialog's provider. Made after the dialog's file list, it goes after it too, when the
// list's thread no longer asks.
class ProviderHolder final : public QObject {
public:
    explicit ProviderHolder(QObject& dialog) : QObject(&dialog) {}
    FileTypeNames provider;
};

}  // namespace

QString FileTypeNames::type(const QFileInfo& info) const {
    // A root is a drive as Qt sees it: «C:/» on Windows, «/» elsewhere.
    if (info.isRoot()) return QCoreApplication::translate("FileDialog", "Диск");
    if (info.isDir()) return QCoreApplication::translate("FileDialog", "Папка");
    if (info.isFile()) {
        // The same names on every system: Qt's would be the system's file-type comments, in
        // English where the system has no translation (Windows), and our plan files unknown.
        const QString suffix = info.suffix();
        if (suffix.compare(QLatin1String("mpplan"), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("FileDialog", "План МП Miretan");
        if (suffix.isEmpty()) return QCoreApplication::translate("FileDialog", "Файл");
        return QCoreApplication::translate("FileDialog", "Файл %1").arg(suffix.toUpper());
    }
    if (info.isSymLink()) return QCoreApplication::translate("FileDialog", "Ярлык");
    return QCoreApplication::translate("FileDialog", "Неизвестно");
}

void NameFileTypesInLanguage(QFileDialog& dialog) {
    dialog.setIconProvider(&(new ProviderHolder(dialog))->provider);
}

}  // namespace miretan
