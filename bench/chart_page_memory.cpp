// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as its main() does it, then a run with the default inputs and the chart
// page shown, ending after the chart's first painted frame; prints the peak resident memory of
// the process in kB. Run it offscreen.

#include <QTabWidget>

#include "ui/chart_view.h"
#include "window_start.h"

int main(int argc, char* argv[]) {
    return miretan::bench::StartWindowAndPrintPeak(argc, argv, [](miretan::MainWindow& window) {
        window.OnCalculate();
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("TabSheet3")));
        auto* view = window.findChild<miretan::ChartView*>(QStringLiteral("ChartView"));
        if (!view) return 1;
        miretan::bench::FirstPaint painted(*view);
        view->update();
        while (!painted.Painted()) QCoreApplication::processEvents(QEventLoop::AllEvents);
        return 0;
    });
}
