// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `miretan FILE`: the plan file named on the command line (a double click on a .mpplan file
// starts the program so) opens at start; a refused file shows the error box and the defaults
// stay.

#include <QStringList>

namespace miretan {

class MainWindow;

// `arguments` as QApplication leaves them (Qt's own options taken out): the program, then
// at most one file. Returns whether a file was opened.
bool OpenStartFile(MainWindow& window, const QStringList& arguments);

}  // namespace miretan
