// SPDX-License-Identifier: GPL-3.0-or-later
// Pressing «Расчитать МП» while the chart page shows, up to the repainted chart, against its
// floor: a chart view of the same size as a window of its own, which lays out the same chart
// from the same figures and paints it. Names: ChartRedraw, ChartRedrawFloor (in window_bench).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include "calc/plan_figures.h"
#include "first_frame.h"
#include "ui/about_window.h"
#include "ui/chart_page.h"
#include "ui/chart_view.h"
#include "ui/main_window.h"

namespace miretan::bench {
namespace {

// Runs `change` and returns once `widget` has been painted after it.
template <typename Change>
void UntilRepainted(QWidget& widget, Change&& change) {
    FirstPaint paint(widget);
    change();
    while (!paint.Painted()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The main window showing its chart page after a first run with the defaults.
struct ChartShowing {
    AboutWindow about;
    MainWindow window{about};
    QPushButton* calculate = window.findChild<QPushButton*>(QStringLiteral("BitBtn3"));
    ChartView* view = nullptr;

    ChartShowing() {
        ShowUntilPainted(window);
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("TabSheet3")));
        view = window.findChild<ChartView*>(QStringLiteral("ChartView"));
        UntilRepainted(*view, [this] { window.OnCalculate(); });
    }
};

void ChartRedraw(benchmark::State& state) {
    ChartShowing page;
    for ([[maybe_unused]] auto _ : state)
        UntilRepainted(*page.view, [&] { page.calculate->click(); });
}

void ChartRedrawFloor(benchmark::State& state) {
    PlanFigures figures;
    QSize size;
    {
        ChartShowing page;
        figures = page.window.ChartControls().Figures();
        size = page.view->size();
    }
    ChartView view(nullptr);
    view.resize(size);
    UntilRepainted(view, [&] { view.show(); });
    for ([[maybe_unused]] auto _ : state)
        UntilRepainted(view, [&] { view.SetFigures(figures, std::nullopt); });
}

BENCHMARK(ChartRedraw)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);
BENCHMARK(ChartRedrawFloor)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace miretan::bench
