// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window with its defaults up to its first painted frame, offscreen, against
// its floor: a plain window of the same size holding one table view, which shows the texts of the
// plan table as the window lays it out at start-up. Names: Window, WindowFloor.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include "calc/plan_layout.h"
#include "first_frame.h"
#include "ui/about_window.h"
#include "ui/look.h"
#include "ui/main_window.h"

namespace miretan::bench {
namespace {

void Window(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        auto* about = new AboutWindow;
        auto* window = new MainWindow(*about);
        ShowUntilPainted(*window);
        state.PauseTiming();
        delete window;
        delete about;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The plan table as a new window shows it: laid out for the default depth and month count.
const CellTable& StartUpPlanTable() {
    static const CellTable table = [] {
        auto* about = new AboutWindow;
        auto* window = new MainWindow(*about);
        CellTable plan = window->PlanTable();
        delete window;
        delete about;
        return plan;
    }();
    return table;
}

void WindowFloor(benchmark::State& state) {
    const CellTable& plan = StartUpPlanTable();
    for ([[maybe_unused]] auto _ : state) {
        auto* window = new QWidget;
        window->resize(MainWindow::kOuterWidth, MainWindow::kOuterHeight);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* model = new QStandardItemModel(plan.RowCount(), plan.ColCount(), window);
        for (int row = 0; row < plan.RowCount(); ++row)
            for (int column = 0; column < plan.ColCount(); ++column)
                model->setItem(
                    row, column,
                    new QStandardItem(QString::fromStdString(plan.GetCell(column, row))));
        auto* view = new QTableView;
        view->setModel(model);
        layout->addWidget(view);
        ShowUntilPainted(*window);
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(Window)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);
BENCHMARK(WindowFloor)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace miretan::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    miretan::ApplyLook(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
