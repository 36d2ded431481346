// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set-up every file dialog of the window shares (the plan files, «План из файла…», the
// workbook, the chart's image and the report): Qt's own dialog rather than the desktop's, so
// that it speaks the program's language; its file list's sizes and dates in the program's locale
// («3,44 КБ», «18.12.2026 20:41») and the kinds of its entries in its language («Папка»); and wide
// enough that the size, type and date columns and the places of its side bar («Компьютер») show
// whole.

class QFileDialog;

namespace miretan {

void PrepareFileDialog(QFileDialog& dialog);

}  // namespace miretan
