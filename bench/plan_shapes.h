// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calculation benchmarks share: a completed run of one shape, and the least work that
// any run of that shape must do, namely to format each figure it leaves in the table once and to
// store every final text into a fresh table of the same shape. Three floors: figures formatted by
// the program's own formatters; figures formatted by a plain integer-cents formatter (the least
// any formatter must do); and the final texts copied in, without formatting.

#include <cmath>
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

// A fresh table of the final shape, with the final widths.
inline CellTable FinalShape(const FinalTable& table) {
    CellTable plan = MakePlanTable();
    plan.SetColCount(table.colCount);
    plan.SetRowCount(table.rowCount);
    for (int column = 0; column < table.colCount; ++column)
        plan.SetColWidth(column, table.colWidths[column]);
    return plan;
}

// Digits of an unsigned number, from the end of a buffer backwards.
inline char* WriteDigits(char* end, unsigned long long value) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    return end;
}

// The least a two-decimal formatter does: the value rounded to hundredths once, then digits.
// (Exact for the figures of the measured shapes, which the benchmark checks.)
inline std::string CentsText(Extended value) {
    const long long cents = std::llround(value * 100);
    const unsigned long long magnitude =
        cents < 0 ? 0ull - static_cast<unsigned long long>(cents) : cents;
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = WriteDigits(end, magnitude % 100 + 100);
    *p = ',';
    p = WriteDigits(p, magnitude / 100);
    if (cents < 0) *--p = '-';
    return std::string(p, end);
}

inline std::string IntegerText(int32_t value) {
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : value;
    char buffer[16];
    char* const end = buffer + sizeof buffer;
    char* p = WriteDigits(end, magnitude);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}

// The second floor: every figure formatted once with the integer-cents formatter.
inline CellTable StoreFinalTableWithCents(const FinalTable& table) {
    CellTable plan = FinalShape(table);
    for (const FinalCell& cell : table.cells) {
        switch (cell.kind) {
            case FinalCell::Kind::Label:
                plan.SetCell(cell.column, cell.row, cell.text);
                break;
            case FinalCell::Kind::Integer:
                plan.SetCell(cell.column, cell.row, IntegerText(cell.integer));
                break;
            case FinalCell::Kind::Decimal:
                plan.SetCell(cell.column, cell.row, CentsText(cell.decimal));
                break;
        }
    }
    return plan;
}

// For reference: the final texts copied in, nothing formatted.
inline CellTable CopyFinalTexts(const FinalTable& table) {
    CellTable plan = FinalShape(table);
    for (const FinalCell& cell : table.cells) plan.SetCell(cell.column, cell.row, cell.text);
    return plan;
}

// The first floor: every figure formatted once by the program's own formatters.
inline CellTable StoreFinalTable(const FinalTable& table) {
    CellTable plan = FinalShape(table);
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
