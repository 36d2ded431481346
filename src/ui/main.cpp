// Start-up: the look, the main window with its tables, the hidden About window, the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Unit1.h"
#include "Unit3.h"
#include "look.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    miretan::ApplyLook(application);
    // The program speaks Russian whatever the desktop's language: Qt's own dialogs too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);

    miretan::TForm3 Form3;
    miretan::TForm1 Form1(Form3);
    Form1.show();
    return application.exec();
}
