#pragma once
// What the calculation benchmarks share: a completed run of one shape, and the least work that
// any run of that shape must do, namely to format each figure it leaves in the table once and to
// store every final text into a fresh table of the same shape.

#include <string>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "model/cell_table.h"
#include "model/numeric_text.h"
#include "settings/settings_tables.h"

namespace miretan::bench {

struct Shape {
    int depth;
    int months;
    bool newMode;
};

inline FixedRunInputs InputsOf(const Shape& shape) {
    return FixedRunInputs(shape.depth, shape.months, "28,6", shape.newMode);
}

inline SettingsTables DefaultSettings() {
    SettingsTables settings;
    FillSettingsDefaults(settings);
    return settings;
}

// One cell of a completed run: labels are stored as they are, figures are formatted again from
// the value their text holds.
struct FinalCell {
    enum class Kind { Label, Integer, Decimal };
    int column;
    int row;
    Kind kind;
    std::string text;
    int32_t integer = 0;
    Extended decimal = 0;
};

struct FinalTable {
    int colCount = 0;
    int rowCount = 0;
    std::vector<int> colWidths;
    std::vector<FinalCell> cells;
};

inline CellTable RunOnce(const Shape& shape, const SettingsTables& settings) {
    const FixedRunInputs inputs = InputsOf(shape);
    CellTable plan = MakePlanTable();
    PlanCalculation calculation(plan, settings, inputs);
    calculation.RunCalculation();
    return plan;
}

// Reads the texts of a completed run back once, so that the floor formats the same values.
inline FinalTable FinalTableOf(const CellTable& plan) {
    FinalTable table;
    table.colCount = plan.ColCount();
    table.rowCount = plan.RowCount();
    for (int column = 0; column < plan.ColCount(); ++column)
        table.colWidths.push_back(plan.ColWidth(column));
    for (int row = 0; row < plan.RowCount(); ++row) {
        for (int column = 0; column < plan.ColCount(); ++column) {
            const std::string& text = plan.GetCell(column, row);
            if (text.empty()) continue;
            FinalCell cell{column, row, FinalCell::Kind::Label, text};
            if (column > 0 && row != kMonthHeaderRow) {
                if (text.find_first_of(",E") == std::string::npos) {
                    cell.kind = FinalCell::Kind::Integer;
                    cell.integer = ParseInteger(text);
                } else {
                    cell.kind = FinalCell::Kind::Decimal;
                    cell.decimal = ParseDecimal(text);
                }
            }
            table.cells.push_back(std::move(cell));
        }
    }
    return table;
}

// The floor of a run: a fresh table of the final shape receiving every final text, each figure
// formatted once by the program's own formatters.
inline CellTable StoreFinalTable(const FinalTable& table) {
    CellTable plan = MakePlanTable();
    plan.SetColCount(table.colCount);
    plan.SetRowCount(table.rowCount);
    for (int column = 0; column < table.colCount; ++column)
        plan.SetColWidth(column, table.colWidths[column]);
    for (const FinalCell& cell : table.cells) {
        switch (cell.kind) {
            case FinalCell::Kind::Label:
                plan.SetCell(cell.column, cell.row, cell.text);
                break;
            case FinalCell::Kind::Integer:
                plan.SetCell(cell.column, cell.row, FormatInteger(cell.integer));
                break;
            case FinalCell::Kind::Decimal:
                plan.SetCell(cell.column, cell.row, FormatDecimal(cell.decimal));
                break;
        }
    }
    return plan;
}

}  // namespace miretan::bench
