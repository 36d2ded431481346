// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the look and the language, the main window with its tables, the hidden About window,
// an unsaved plan to recover or the plan file named on the command line, the event loop.

#include <QApplication>

#include "about_window.h"
#include "interface_language.h"
#include "look.h"
#include "main_window.h"
#include "start_file.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    miretan::NameTheProgram();
    miretan::ApplyLook(application);
    miretan::UseStartLanguage();

    miretan::AboutWindow about;
    miretan::MainWindow window(about);
    window.show();
    miretan::StartWindow(window, QApplication::arguments());
    return application.exec();
}
