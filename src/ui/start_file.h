// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `miretan FILE`: the plan file named on the command line (a double click on a .mpplan file
// starts the program so) opens at start; a refused file shows the error box and the defaults
// stay.

#include <QStringList>

namespace miretan {

class MainWindow;

// The names the user's data folder (recovery files) and settings (recent plans) are kept under.
void NameTheProgram();

// The window's start: a plan left unsaved by a window that ended abnormally is offered first;
// unless it is restored, the file named on the command line opens (OpenStartFile).
void StartWindow(MainWindow& window, const QStringList& arguments);

// `arguments` as QApplication leaves them (Qt's own options taken out): the program, then
// at most one file. Returns whether a file was opened.
bool OpenStartFile(MainWindow& window, const QStringList& arguments);

}  // namespace miretan
