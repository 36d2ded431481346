// Start-up: the look, the main window with its tables, the hidden About window, the plan file
// named on the command line, the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "about_window.h"
#include "look.h"
#include "main_window.h"
#include "start_file.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    miretan::ApplyLook(application);
    // The program speaks Russian whatever the desktop's language: Qt's own dialogs too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);

    miretan::AboutWindow about;
    miretan::MainWindow window(about);
    window.show();
    miretan::OpenStartFile(window, QApplication::arguments());
    return application.exec();
}
