// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as its main() does it, ending after the first painted frame of the main
// window; prints the peak resident memory of the process in kB. Run it offscreen.

#include <QApplication>
#include <cstdio>

#include "first_frame.h"
#include "ui/about_window.h"
#include "ui/look.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    miretan::ApplyLook(application);

    miretan::AboutWindow about;
    miretan::MainWindow window(about);
    miretan::bench::ShowUntilPainted(window);
    std::printf("%ld\n", miretan::bench::PeakResidentKb());
    return 0;
}
