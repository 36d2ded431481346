// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program: a window holding one table view, ending after its first painted
// frame; prints the peak resident memory of the process in kB. Run it offscreen.

#include <QApplication>
#include <QTableView>
#include <cstdio>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTableView window;
    window.resize(1202, 624);
    miretan::bench::ShowUntilPainted(window);
    std::printf("%ld\n", miretan::bench::PeakResidentKb());
    return 0;
}
