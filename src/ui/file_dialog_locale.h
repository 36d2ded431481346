// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own file dialog writes the sizes and dates of its file list in the system's locale,
// whatever language the program speaks. Given to a dialog, this proxy writes them in the
// dialog's locale (the program's default, Russian) instead; everything else passes unchanged.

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

private:
    QLocale locale_;
};

// Sets the proxy on a dialog that uses Qt's own widgets (QFileDialog::DontUseNativeDialog).
void ShowFileListInLocale(QFileDialog& dialog);

}  // namespace miretan
