// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as its main() does it, ending after the first painted frame of the main
// window; prints the peak resident memory of the process in kB. Run it offscreen.

#include "window_start.h"

int main(int argc, char* argv[]) {
    return miretan::bench::StartWindowAndPrintPeak(
        argc, argv, [](miretan::MainWindow& /*window*/) { return 0; });
}
