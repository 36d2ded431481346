// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own file dialog names the kinds of its entries in English («Folder», «Drive», «xlsx File»
// or the system's file-type comment), whatever language the program speaks. Given to a dialog,
// this provider keeps Qt's icons and names the kinds in the program's language: «Папка», «Диск»,
// «План МП Miretan», «Файл XLSX», «Файл». The file list asks for them on its own thread: type()
// reads the entry and the translations alone.

#include <QFileIconProvider>

class QFileDialog;

namespace miretan {

class FileTypeNames final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};

// Sets the provider on a dialog that uses Qt's own widgets (QFileDialog::DontUseNativeDialog);
// the dialog keeps it as long as it lives.
void NameFileTypesInLanguage(QFileDialog& dialog);

}  // namespace miretan
