// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own file dialog writes the sizes and dates of its file list in the system's locale,
// whatever language the program speaks, and sizes in IEC units («3.44 KiB»). Given to a dialog,
// this proxy writes them in the dialog's locale (the program's default, Russian) instead, sizes
// in the units a Russian reader knows («3,44 КБ», 1 КБ being 1024 bytes); everything else
// passes unchanged.

#include <QIdentityProxyModel>
#include <QLocale>

class QFileDialog;

namespace miretan {

class FileListInLocale final : public QIdentityProxyModel {
    Q_OBJECT

public:
    // The file list's columns as Qt's file dialog shows them.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

    explicit FileListInLocale(const QLocale& locale, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // «900 байт», «3,44 КБ», «4,77 МБ»: two decimals from a kilobyte on.
    static QString SizeText(const QLocale& locale, qint64 bytes);

private:
    QLocale locale_;
};

// Sets the proxy on a dialog that uses Qt's own widgets (QFileDialog::DontUseNativeDialog).
void ShowFileListInLocale(QFileDialog& dialog);

}  // namespace miretan
