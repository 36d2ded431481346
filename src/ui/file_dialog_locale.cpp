// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog_locale.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <iterator>

namespace miretan {

// A proxy over the file dialog's model that rewrites two columns, size and date, as text in a
// given locale. data() fetches the entry's file information from the source model and formats it,
// with SizeText choosing the unit; other columns and roles go to the base class.
// ShowFileListInLocale installs it with the dialog's locale of that moment, so set the locale
// first.
FileListInLocale::FileListInLocale(const QLocale& locale, QObject* parent)
    : QIdentityProxyModel(parent), locale_(locale) {}

QVariant FileListInLocale::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files || (column != kSizeColumn && column != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    // fileInfo() knows the source model's indexes, not the proxy's.
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (column == kDateColumn) return locale_.toString(info.lastModified(), QLocale::ShortFormat);
    if (info.isDir()) return QIdentityProxyModel::data(index, role);  // folders show no size
    return SizeText(locale_, info.size());
}

// 3523 bytes / 1024 = 3.4404, written «3,44 КБ»; 5000000 bytes give 4882.81, over the limit, so
// one more division makes «4,77 МБ». Terabytes are the last unit and simply grow.
QString FileListInLocale::SizeText(const QLocale& inLocale, qint64 bytes) {
    QLocale locale = inLocale;  // «1023,98 КБ»: short numbers, no thousands' gaps
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    static const char* const kUnits[] = {QT_TR_NOOP("%1 КБ"), QT_TR_NOOP("%1 МБ"),
                                         QT_TR_NOOP("%1 ГБ"), QT_TR_NOOP("%1 ТБ")};
    if (bytes < 1024) return tr("%1 байт").arg(locale.toString(bytes));
    double amount = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // 1023,995 КБ and more would be written as 1024,00 КБ: that is the next unit's 1,00.
    while (amount >= 1023.995 && unit + 1 < std::size(kUnits)) {
        amount /= 1024;
        ++unit;
    }
    return tr(kUnits[unit]).arg(locale.toString(amount, 'f', 2));
}

void ShowFileListInLocale(QFileDialog& dialog) {
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new FileListInLocale(dialog.locale(), &dialog));
}

}  // namespace miretan
