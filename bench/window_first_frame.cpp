// The program's start-up as its main() does it, ending after the first painted frame of the main
// window; prints the peak resident memory of the process in kB. Run it offscreen.

#include <QApplication>
#include <cstdio>

#include "first_frame.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/look.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    miretan::ApplyLook(application);

    miretan::TForm3 Form3;
    miretan::TForm1 Form1(Form3);
    miretan::bench::ShowUntilPainted(Form1);
    std::printf("%ld\n", miretan::bench::PeakResidentKb());
    return 0;
}
