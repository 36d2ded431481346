// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "file_dialog.h"

namespace miretan {

QString AskSaveFileName(QWidget* parent, const QList<SaveFileKind>& kinds, const QString& proposed,
                        QString& lastName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveFileKind& kind : kinds) filters << kind.filter;
    dialog.setNameFilters(filters);
    SaveFileKind chosen = kinds.value(0);
    for (const SaveFileKind& kind : kinds)
        if (lastName.endsWith(u'.' + kind.suffix, Qt::CaseInsensitive)) chosen = kind;
    dialog.selectNameFilter(chosen.filter);
    dialog.setDefaultSuffix(chosen.suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &kinds](const QString& filter) {
                         for (const SaveFileKind& kind : kinds)
                             if (kind.filter == filter) dialog.setDefaultSuffix(kind.suffix);
                     });
    PrepareFileDialog(dialog);
    const QFileInfo last(lastName);
    if (lastName.isEmpty())
        dialog.selectFile(proposed);
    else
        dialog.selectFile(last.dir().exists() ? last.filePath() : last.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastName = dialog.selectedFiles().constFirst();
    return lastName;
}

}  // namespace miretan
