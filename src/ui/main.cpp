// Start-up: the look, the main window with its tables, the hidden About window, the event loop.

#include <QApplication>

#include "Unit1.h"
#include "Unit3.h"
#include "look.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    miretan::ApplyLook(application);

    miretan::TForm3 Form3;
    miretan::TForm1 Form1(Form3);
    Form1.show();
    return application.exec();
}
