// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start-up as its main() does it, up to the main window's first painted frame,
// then what a memory program adds, then the peak resident memory in kB on standard output:
// what window_first_frame and chart_page_memory share. Run offscreen.

#include <QApplication>
#include <cstdio>

#include "first_frame.h"
#include "ui/about_window.h"
#include "ui/look.h"
#include "ui/main_window.h"

namespace miretan::bench {

// `then(window)` runs after the first frame and returns the exit code; on 0 the peak is printed.
template <typename Then>
int StartWindowAndPrintPeak(int argc, char* argv[], Then then) {
    QApplication application(argc, argv);
    ApplyLook(application);
    AboutWindow about;
    MainWindow window(about);
    ShowUntilPainted(window);
    if (const int code = then(window); code != 0) return code;
    std::printf("%ld\n", PeakResidentKb());
    return 0;
}

}  // namespace miretan::bench
