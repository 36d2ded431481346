// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report against its floor: Qt's PDF writer printing the same table (each cell's text at
// its place) and the same chart straight into the file, with no layout measuring, no summary, no
// temporary file and no check. Names: Report, ReportFloor.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/plan_figures.h"
#include "plan_shapes.h"
#include "report/chart_model.h"
#include "report/chart_painter.h"
#include "report/plan_report.h"

namespace miretan::bench {
namespace {

// Depth 12, 12 months, with the new flag set. Both benchmarks take the shape from here, so the
// table, the report's inputs and the depth given to ReadPlanFigures agree.
constexpr Shape kLargest{12, 12, true};

// Calculated on the first call and kept until the program ends, so pointers to it stay valid. Both
// benchmarks call it before their timed loop, which keeps the calculation out of the times.
const CellTable& LargestTable() {
    static const CellTable table = RunOnce(kLargest, DefaultSettings());
    return table;
}

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and path is set
        // only after that.
        std::string name = (std::filesystem::temp_directory_path() / "miretan-bench-XXXXXX");
        if (!mkdtemp(name.data())) std::abort();
        path = name;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

void Report(benchmark::State& state) {
    const SettingsTables settings = DefaultSettings();
    const FixedRunInputs inputs = InputsOf(kLargest);
    ReportContent content;
    content.plan = &LargestTable();
    content.inputs = ReadReportInputs(inputs, settings);
    content.created = QDateTime::currentDateTime();
    TempFolder folder;
    const QString target = QString::fromStdString((folder.path / "report.pdf").string());
    for ([[maybe_unused]] auto _ : state)
        if (!WritePlanReport(content, target).isEmpty()) std::abort();
    // Gives the size of the last iteration's file, read before the folder's destructor deletes it.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target.toStdString()));
}

void ReportFloor(benchmark::State& state) {
    const CellTable& table = LargestTable();
    TempFolder folder;
    const QString target = QString::fromStdString((folder.path / "report.pdf").string());
    for ([[maybe_unused]] auto _ : state) {
        QPdfWriter writer(target);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        writer.setResolution(96);
        // Declared after the writer, so it is destroyed first and ends the painting while the
        // writer still exists. Both go within the iteration, so finishing the PDF is timed too.
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        const ChartModel chart = BuildChartModel(ReadPlanFigures(table, kLargest.depth), nullptr,
                                                 {}, QSizeF(writer.width(), writer.height()),
                                                 ChartFontsFrom(painter.font()));
        PaintChart(painter, chart);
        writer.newPage();
        const double rowHeight = 20;
        // A4 landscape less 12 mm margins is 186 mm high, about 703 pixels at 96 dpi, so 35 rows
        // fit. Row 35 starts the next page at y 0.
        const int perPage = static_cast<int>(writer.height() / rowHeight);
        for (int r = 0; r < table.RowCount(); ++r) {
            if (r > 0 && r % perPage == 0) writer.newPage();
            const double y = (r % perPage) * rowHeight;
            // Column 0 is 190 wide and the others 70, so they meet without gaps: column 1 starts
            // at 120 + 70 = 190, column 2 at 260.
            for (int c = 0; c < table.ColCount(); ++c)
                painter.drawText(QRectF(c == 0 ? 0 : 120 + 70 * c, y, c == 0 ? 190 : 70, rowHeight),
                                 Qt::AlignVCenter, QString::fromStdString(table.GetCell(c, r)));
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target.toStdString()));
}

BENCHMARK(Report)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);
BENCHMARK(ReportFloor)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace miretan::bench

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so this must come first; no display
    // is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
