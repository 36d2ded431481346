// The workbook writer against its floor: libxlsxwriter writing the same strings with no formats,
// no column settings and nothing done to the file afterwards. Both write into one temporary
// folder, so they use the same file system. Names: Writer, WriterFloor.

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "export/workbook_export.h"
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
    for (auto _ : state) ExportTableToWorkbook(table, target);
    state.counters["rows"] = table.RowCount();
    state.counters["cols"] = table.ColCount();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

void WriterFloor(benchmark::State& state) {
    const CellTable& table = LargestTable();
    TempFolder folder;
    const std::string target = (folder.path / "plan.xlsx").string();
    const std::string parts = folder.path.string();
    for (auto _ : state) {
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
        if (workbook_close(workbook) != LXW_NO_ERROR) std::abort();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

BENCHMARK(Writer)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);
BENCHMARK(WriterFloor)->Unit(benchmark::kMillisecond)->MinTime(0.5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace miretan::bench

BENCHMARK_MAIN();
