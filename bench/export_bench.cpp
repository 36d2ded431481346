// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook writer against its floor: libxlsxwriter writing the same strings with no formats,
// no column settings, and the same numbers and charts on the sheet "Данные", then syncing the
// file, as any writer must before it says the workbook is written (the writer syncs its file
// before renaming it over the target; the time a sync takes is the disk's, not the program's).
// Nothing else is done to the floor's file: no check, no temporary name, no rename. Both write
// into one temporary folder, so they use the same file system and disk.
// Names: Writer, WriterFloor, and WriterInTurnWithFloor (the two in turn, the ratio of the
// table).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc/plan_workbook_chart.h"
#include "export/data_sheet.h"
#include "export/workbook_export.h"
#include "in_turn.h"
#include "plan_shapes.h"

namespace miretan::bench {
namespace {

// The largest table: depth 12 and 12 months, as the run leaves it.
const CellTable& LargestTable() {
    static const CellTable table = RunOnce({12, 12, true}, DefaultSettings());
    return table;
}

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "miretan-bench-XXXXXX");
        if (!mkdtemp(name.data())) std::abort();
        path = name;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

void Writer(benchmark::State& state) {
    const CellTable& table = LargestTable();
    TempFolder folder;
    const std::string target = (folder.path / "plan.xlsx").string();
    const WorkbookChart chart = PlanWorkbookChart();
    for ([[maybe_unused]] auto _ : state) ExportTableToWorkbook(table, target, chart);
    state.counters["rows"] = table.RowCount();
    state.counters["cols"] = table.ColCount();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

// One workbook of the floor, written and synced.
void WriteFloorWorkbook(const CellTable& table, const std::string& target,
                        const std::string& parts) {
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(parts.c_str());
    lxw_workbook* workbook = workbook_new_opt(target.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "МП");
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            const std::string& text = table.GetCell(column, row);
            if (!text.empty())
                worksheet_write_string(sheet, static_cast<lxw_row_t>(row),
                                       static_cast<lxw_col_t>(column), text.c_str(), nullptr);
        }
    lxw_worksheet* data = workbook_add_worksheet(workbook, "Данные");
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            const std::string& text = table.GetCell(column, row);
            if (text.empty()) continue;
            const auto cell = exporting::ClassifyCell(text);
            if (column == 0 || cell.kind == exporting::DataCell::Kind::Text)
                worksheet_write_string(data, static_cast<lxw_row_t>(row),
                                       static_cast<lxw_col_t>(column), text.c_str(), nullptr);
            else
                worksheet_write_number(data, static_cast<lxw_row_t>(row),
                                       static_cast<lxw_col_t>(column), cell.number, nullptr);
        }
    // The same two charts: seven stacked rows, one line.
    const auto last = static_cast<lxw_col_t>(table.ColCount() - 1);
    const lxw_row_t money = static_cast<lxw_row_t>(table.RowCount() - 10);
    for (const uint8_t type : {LXW_CHART_COLUMN_STACKED, LXW_CHART_LINE}) {
        lxw_chart* chart = workbook_add_chart(workbook, type);
        const int count = type == LXW_CHART_LINE ? 1 : 7;
        for (int s = 0; s < count; ++s) {
            lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
            chart_series_set_categories(series, "Данные", 0, 1, 0, last);
            const auto row = static_cast<lxw_row_t>(money + static_cast<lxw_row_t>(s));
            chart_series_set_values(series, "Данные", row, 1, row, last);
        }
        worksheet_insert_chart(data, static_cast<lxw_row_t>(table.RowCount() + 1),
                               type == LXW_CHART_LINE ? 7 : 0, chart);
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) std::abort();
    const int file = open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || fsync(file) != 0 || close(file) != 0) std::abort();
}

void WriterFloor(benchmark::State& state) {
    const CellTable& table = LargestTable();
    TempFolder folder;
    const std::string target = (folder.path / "plan.xlsx").string();
    const std::string parts = folder.path.string();
    for ([[maybe_unused]] auto _ : state) WriteFloorWorkbook(table, target, parts);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

// The writer and its floor in turn (in_turn.h): a disk's time to sync moves more between one
// half second and the next than the writer's extra work. The counters are the mean
// milliseconds per workbook, wall-clock.
void WriterInTurnWithFloor(benchmark::State& state) {
    const CellTable& table = LargestTable();
    TempFolder folder;
    const std::string target = (folder.path / "plan.xlsx").string();
    const std::string floorTarget = (folder.path / "floor.xlsx").string();
    const std::string parts = folder.path.string();
    const WorkbookChart chart = PlanWorkbookChart();
    const TurnTimes times = TimeInTurn(
        state, [&] { ExportTableToWorkbook(table, target, chart); },
        [&] { WriteFloorWorkbook(table, floorTarget, parts); });
    state.counters["writer_ms"] = MeanMs(times.work);
    state.counters["floor_ms"] = MeanMs(times.floor);
}

BENCHMARK(Writer)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);
BENCHMARK(WriterFloor)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);
BENCHMARK(WriterInTurnWithFloor)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace miretan::bench

BENCHMARK_MAIN();
