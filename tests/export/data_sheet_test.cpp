// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet "Данные" read back with openpyxl: every count and amount a number equal to the
// table's text, labels and other texts as texts, and charts whose series point at the rows the
// caller named; which texts become numbers, case by case.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "calc/plan_workbook_chart.h"
#include "export/data_sheet.h"
#include "export/workbook_export.h"
#include "export_test_support.h"
#include "plan_fixture.h"

namespace miretan {
namespace {

using exporting::ClassifyCell;
using exporting::DataCell;
using testing::PlanRun;
using testing_export::ScratchFolder;

// `number` is compared only when `kind` is not Text; the zeros in the text cases are fillers.
struct ClassifyCase {
    const char* text;
    DataCell::Kind kind;
    double number;
};

// The near misses mark the border of an amount: a comma, exactly two digits after it and at least
// one before it. A point, a leading space or a trailing letter leaves the cell a text.
const ClassifyCase kClassifyCases[] = {
    {"2", DataCell::Kind::Integer, 2},        {"16356", DataCell::Kind::Integer, 16356},
    {"-60,00", DataCell::Kind::Amount, -60},  {"686580,00", DataCell::Kind::Amount, 686580},
    {"13,73", DataCell::Kind::Amount, 13.73}, {"0,05", DataCell::Kind::Amount, 0.05},
    {"28,6", DataCell::Kind::Text, 0},  // one decimal: not an amount as the table writes them
    {"1,500", DataCell::Kind::Text, 0},       {",50", DataCell::Kind::Text, 0},
    {"-", DataCell::Kind::Text, 0},           {"-,12", DataCell::Kind::Text, 0},
    {"12a", DataCell::Kind::Text, 0},         {"1.50", DataCell::Kind::Text, 0},
    {" 12", DataCell::Kind::Text, 0},         {"Месяц", DataCell::Kind::Text, 0},
};

class Classify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Classify, IntegersAndTwoDecimalAmountsAreNumbers) {
    const DataCell cell = ClassifyCell(GetParam().text);
    EXPECT_EQ(cell.kind, GetParam().kind);
    if (cell.kind != DataCell::Kind::Text) {
        // Exact equality, with no tolerance: "13,73" must give the very double that the literal
        // 13.73 gives.
        EXPECT_EQ(cell.number, GetParam().number);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Classify, ::testing::ValuesIn(kClassifyCases));

// The reader's output, sorted for lookup. `status` stays -1 until the reader has run; the tests
// require 0 before they trust the rest.
struct SheetReadBack {
    std::map<std::pair<int, int>, nlohmann::json> cells;  // (row, col) -> the cell's line
    std::vector<nlohmann::json> charts;                   // each with its "series" lines
    int status = -1;
};

// The reader prints one JSON array per line, and its first element says what the line describes.
// Lines of other kinds are passed over.
SheetReadBack ReadDataSheet(const std::string& path) {
    SheetReadBack sheet;
    std::string out;
    sheet.status = testing_export::RunPythonReader(MIRETAN_READ_DATA_SHEET_PY, path, out);
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
        auto line = nlohmann::json::parse(text);
        if (line[0] == "cell") {
            sheet.cells[{line[1].get<int>(), line[2].get<int>()}] = line;
        } else if (line[0] == "chart") {
            // Opens a new entry, which the series lines after it join; the order of the output is
            // what ties a series to its chart.
            sheet.charts.push_back({{"chart", line}, {"series", nlohmann::json::array()}});
        } else if (line[0] == "series" && !sheet.charts.empty()) {
            sheet.charts.back()["series"].push_back(line);
        }
    }
    return sheet;
}

// A number as the table writes an amount: two decimals after a comma.
std::string AmountText(double value) {
    // Reverses the way from text to number, so that the comparison is made on what a reader would
    // see: 686580.0 becomes "686580,00". A tiny negative such as -0.001 prints as "-0.00" and is
    // returned as "0,00".
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result = text;
    result[result.find('.')] = ',';
    return result == "-0,00" ? "0,00" : result;
}

// Takes zero-based indexes and gives an absolute reference: row 2, column 1 is "$B$3". One letter
// is enough only for columns 0 to 25.
std::string Cell(int row, int col) {
    return "$" + std::string(1, static_cast<char>('A' + col)) + "$" + std::to_string(row + 1);
}
std::string CellName(int row, int col) { return "'Данные'!" + Cell(row, col); }
// The cells of `row` from column B to `lastCol`; one cell is named alone.
std::string RowRange(int row, int lastCol) {
    // With `lastCol` 12, row 0 gives 'Данные'!$B$1:$M$1; the sheet name stands only before the
    // first cell.
    return lastCol == 1 ? CellName(row, 1) : CellName(row, 1) + ":" + Cell(row, lastCol);
}

struct PlanCase {
    const char* name;
    int depth;
    int months;
    bool newMode;
};

const PlanCase kPlans[] = {
    {"Default", 3, 12, false},
    {"New", 3, 12, true},
    {"TwelveLinesNew", 12, 12, true},
    {"OneMonth", 3, 1, false},
};

void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class DataSheet : public ::testing::TestWithParam<PlanCase> {};

// Runs a plan, exports it with its charts and compares the sheet with the table in both
// directions: each table text must be found in its cell, and the count at the end rules out extra
// cells. The charts are then checked against rows looked up by label in the same table.
TEST_P(DataSheet, NumbersEqualTheTablesTextsAndTheChartsPointAtTheirRows) {
    PlanRun run(GetParam().depth, GetParam().months, GetParam().newMode);
    run.Run();
    ScratchFolder folder;
    const std::string path = folder / "МП.xlsx";
    ExportTableToWorkbook(run.plan, path, PlanWorkbookChart());
    const SheetReadBack sheet = ReadDataSheet(path);
    ASSERT_EQ(sheet.status, 0);

    size_t stored = 0;
    for (int r = 0; r < run.plan.RowCount(); ++r)
        for (int c = 0; c < run.plan.ColCount(); ++c) {
            const std::string& text = run.plan.GetCell(c, r);
            const auto found = sheet.cells.find({r, c});
            // An empty text must leave no cell at all, not a cell holding an empty string.
            if (text.empty()) {
                EXPECT_EQ(found, sheet.cells.end()) << r << "," << c;
                continue;
            }
            ++stored;
            ASSERT_NE(found, sheet.cells.end()) << r << "," << c << " " << text;
            const nlohmann::json& cell = found->second;
            // Column 0 holds labels, so it must be stored as text even where the label reads as a
            // number. Elements 3, 4 and 5 of a cell's line are its type, number format and value.
            if (c == 0 || ClassifyCell(text).kind == DataCell::Kind::Text) {
                EXPECT_EQ(cell[3], "s") << text;
                EXPECT_EQ(cell[5], text);
            } else if (text.find(',') == std::string::npos) {
                // A numeric text without a comma is a count: whole number format, and the value
                // printed back must match digit for digit.
                EXPECT_EQ(cell[3], "n") << text;
                EXPECT_EQ(cell[4], "0") << text;
                EXPECT_EQ(std::to_string(cell[5].get<long long>()), text);
            } else {
                EXPECT_EQ(cell[3], "n") << text;
                EXPECT_EQ(cell[4], "0.00") << text;
                EXPECT_EQ(AmountText(cell[5].get<double>()), text);
            }
        }
    // The loop visits only the table's own positions; a cell written outside them shows up only in
    // this count.
    EXPECT_EQ(sheet.cells.size(), stored) << "cells the table does not hold";

    // The rows the chart names, as the table holds them after its trimming.
    auto rowOf = [&](const std::string& label) {
        // Starts below the header row. The first row with the label wins, and -1 tells that the
        // table has no such row.
        for (int r = 1; r < run.plan.RowCount(); ++r)
            if (run.plan.GetCell(0, r) == label) return r;
        return -1;
    };
    const WorkbookChart wanted = PlanWorkbookChart();
    // Fatal, because the loop below indexes both charts.
    ASSERT_EQ(sheet.charts.size(), 2u);
    const int lastCol = run.plan.ColCount() - 1;
    // Every series shares the header row from column B on as its categories.
    const std::string categories = RowRange(0, lastCol);
    for (size_t k = 0; k < 2; ++k) {
        const nlohmann::json& chart = sheet.charts[k];
        EXPECT_EQ(chart["chart"][1], k == 0 ? "barChart" : "lineChart");
        if (k == 0) {
            EXPECT_EQ(chart["chart"][2], "stacked");
        }
        EXPECT_EQ(chart["chart"][3], run.plan.RowCount() + 1) << "the charts go under the table";
        std::vector<int> rows;
        // A label without a row in the table is expected to give no series. The expected order is
        // that of the label list, not that of the table.
        for (const std::string& label : k == 0 ? wanted.columnLabels : wanted.lineLabels)
            if (const int r = rowOf(label); r >= 0) rows.push_back(r);
        // Must stop here on a mismatch, since the series are then read by index.
        ASSERT_EQ(chart["series"].size(), rows.size());
        for (size_t s = 0; s < rows.size(); ++s) {
            const nlohmann::json& series = chart["series"][s];
            // Elements 1, 2 and 3 of a series line are the references to its name, categories and
            // values. The name must point at the label cell in column A, not repeat its text.
            EXPECT_EQ(series[1], CellName(rows[s], 0));
            EXPECT_EQ(series[2], categories);
            EXPECT_EQ(series[3], RowRange(rows[s], lastCol));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, DataSheet, ::testing::ValuesIn(kPlans),
                         [](const auto& test) { return std::string(test.param.name); });

// Without the chart argument the export must still write the table; the header cell is read back
// to show that the missing charts do not come from an empty sheet.
TEST(DataSheetChart, NoNamedRowsNoChart) {
    PlanRun run(3, 12);
    run.Run();
    ScratchFolder folder;
    ExportTableToWorkbook(run.plan, folder / "МП.xlsx");
    const SheetReadBack sheet = ReadDataSheet(folder / "МП.xlsx");
    ASSERT_EQ(sheet.status, 0);
    EXPECT_TRUE(sheet.charts.empty());
    EXPECT_EQ(sheet.cells.at({0, 0})[5], "Месяц");
}

}  // namespace
}  // namespace miretan
