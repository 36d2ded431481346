// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own save dialog, as the workbook, the chart's image and the report use it: the kinds of
// file it offers (the first chosen unless the last name was of another), the extension of the
// chosen kind added before the dialog asks about replacing a file (a desktop's native dialog
// would ask about the name as typed), the set-up of every file dialog (file_dialog.h), and the
// name chosen last proposed again in its folder while that folder is still there.

#include <QList>
#include <QString>

class QWidget;

namespace miretan {

struct SaveFileKind {
    QString filter;  // «Файлы Excel (*.xlsx)»
    QString suffix;  // «xlsx»
};

// A check box the dialog shows under its fields (object name SaveDialogOption), for a choice
// that goes with the file.
struct SaveFileOption {
    QString text;
    bool* checked = nullptr;  // its state when the dialog opens, and as the user leaves it
};

// The path chosen, or "" when the user cancels. `lastName` is the name chosen last ("" for
// none: `proposed` is offered) and becomes the one chosen now.
QString AskSaveFileName(QWidget* parent, const QList<SaveFileKind>& kinds, const QString& proposed,
                        QString& lastName, const SaveFileOption& option = {});

}  // namespace miretan
