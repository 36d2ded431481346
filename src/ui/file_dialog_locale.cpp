// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog_locale.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace miretan {

FileListInLocale::FileListInLocale(const QLocale& locale, QObject* parent)
    : QIdentityProxyModel(parent), locale_(locale) {}

QVariant FileListInLocale::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files || (column != kSizeColumn && column != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (column == kDateColumn) return locale_.toString(info.lastModified(), QLocale::ShortFormat);
    if (info.isDir()) return QIdentityProxyModel::data(index, role);  // folders show no size
    return locale_.formattedDataSize(info.size());
}

void ShowFileListInLocale(QFileDialog& dialog) {
    dialog.setProxyModel(new FileListInLocale(dialog.locale(), &dialog));
}

}  // namespace miretan
