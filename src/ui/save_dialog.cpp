// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

#include "file_dialog.h"

namespace miretan {

// Runs one modal save dialog: the filters and suffix are set from `kinds` and the last name, then
// a name is proposed and the optional check box added. The caller's `lastName` and option are
// written only after the user accepts.
QString AskSaveFileName(QWidget* parent, const QList<SaveFileKind>& kinds, const QString& proposed,
                        QString& lastName, const SaveFileOption& option) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveFileKind& kind : kinds) filters << kind.filter;
    dialog.setNameFilters(filters);
    SaveFileKind chosen = kinds.value(0);
    // Case does not matter: «План.PDF» selects the kind with suffix «pdf». With no match the first
    // kind stays.
    for (const SaveFileKind& kind : kinds)
        if (lastName.endsWith(u'.' + kind.suffix, Qt::CaseInsensitive)) chosen = kind;
    dialog.selectNameFilter(chosen.filter);
    dialog.setDefaultSuffix(chosen.suffix);
    // Keeps the added extension in step with the filter; without this, a name typed after
    // switching kinds would get the earlier kind's extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &kinds](const QString& filter) {
                         for (const SaveFileKind& kind : kinds)
                             if (kind.filter == filter) dialog.setDefaultSuffix(kind.suffix);
                     });
    PrepareFileDialog(dialog);
    const QFileInfo last(lastName);
    // When the last folder is gone, only the file name is proposed, in the folder the dialog opens
    // in.
    if (lastName.isEmpty())
        dialog.selectFile(proposed);
    else
        dialog.selectFile(last.dir().exists() ? last.filePath() : last.fileName());
    QCheckBox* box = nullptr;
    if (option.checked) {
        box = new QCheckBox(option.text, &dialog);
        box->setObjectName(QStringLiteral("SaveDialogOption"));
        box->setChecked(*option.checked);
        // Qt's own dialog lays its fields out in a grid: the box goes under them.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(box, grid->rowCount(), 0, 1, -1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (box) *option.checked = box->isChecked();
    lastName = dialog.selectedFiles().constFirst();
    return lastName;
}

}  // namespace miretan
