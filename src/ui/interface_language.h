// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program speaks Russian whatever the desktop's language: Qt's own dialogs and message
// boxes through Qt's Russian texts, and every number and date Qt formats (the file dialog's
// list among them) through the Russian locale as the default.

class QApplication;

namespace miretan {

void UseRussian(QApplication& application);

}  // namespace miretan
