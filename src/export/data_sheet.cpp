// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/data_sheet.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "export/export_cause.h"

namespace miretan::exporting {
namespace {

// Adds one worksheet to an open workbook, with each table cell at its own row and column, and then
// up to two charts below. ClassifyCell decides whether a cell becomes a number or stays text, and
// RowsLabelled finds the rows to plot. The charts refer to the sheet by name and to cells by
// position, so table and sheet coordinates must stay the same. A failure reported by
// libxlsxwriter, as an error code or a null pointer, leaves as an exception, with the workbook
// still owned by the caller.
constexpr double kLabelWidth = 30;
constexpr double kNumberWidth = 12;

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw ExportCause(Words::Of(MIRETAN_PHRASE("FileCauses", "ошибка записи книги: %1"),
                                    std::string(lxw_strerror(error))));
}

// Tests the half-open range from..to. An empty range is refused, which keeps "-" and ",50" from
// counting as numbers.
bool Digits(const std::string& text, size_t from, size_t to) {
    return from < to && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                    text.begin() + static_cast<std::ptrdiff_t>(to),
                                    [](char c) { return c >= '0' && c <= '9'; });
}

// Rows come back in the order of the labels, not of the table, and so set the order of the series.
// Row 0 is skipped as the header, the first match wins, and a label the table lacks is left out.
std::vector<lxw_row_t> RowsLabelled(const CellTable& table,
                                    const std::vector<std::string>& labels) {
    std::vector<lxw_row_t> rows;
    for (const std::string& label : labels)
        for (int r = 1; r < table.RowCount(); ++r)
            if (table.GetCell(0, r) == label) {
                rows.push_back(static_cast<lxw_row_t>(r));
                break;
            }
    return rows;
}

// One chart of `type` with a series per row: the month numbers of row 1 as its categories.
lxw_chart* AddChart(lxw_workbook* workbook, uint8_t type, const CellTable& table,
                    const std::vector<lxw_row_t>& rows, const std::string& title,
                    const WorkbookChart& texts) {
    const char* sheetName = texts.sheetName.c_str();
    lxw_chart* chart = workbook_add_chart(workbook, type);
    if (!chart) throw ExportCause(MIRETAN_PHRASE("FileCauses", "не хватает памяти для книги"));
    // Needs at least two columns; WriteDataSheet returns before charting a narrower table.
    const auto lastCol = static_cast<lxw_col_t>(table.ColCount() - 1);
    for (const lxw_row_t row : rows) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (!series) throw ExportCause(MIRETAN_PHRASE("FileCauses", "не хватает памяти для книги"));
        // Ranges are zero-based and inclusive: with 13 columns lastCol is 12, so the categories
        // are B1 to M1.
        chart_series_set_categories(series, sheetName, 0, 1, 0, lastCol);
        chart_series_set_values(series, sheetName, row, 1, row, lastCol);
        // Points at the label cell, so the legend shows the text written there.
        chart_series_set_name_range(series, sheetName, row, 0);
    }
    chart_title_set_name(chart, title.c_str());
    chart_axis_set_name(chart->x_axis, texts.monthAxis.c_str());
    chart_axis_set_name(chart->y_axis, texts.amountAxis.c_str());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    return chart;
}

}  // namespace

// For "-12,50" sign is 1, comma is 3 and 3 + 3 equals the length 6, so it is an Amount and is
// parsed as "-12.50". "12,5", "12.50" and the empty string stay Text.
DataCell ClassifyCell(const std::string& text) {
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t comma = text.find(',');
    DataCell cell{DataCell::Kind::Text, 0};
    std::string number = text;
    if (comma == std::string::npos && Digits(text, sign, text.size())) {
        cell.kind = DataCell::Kind::Integer;
    } else if (comma != std::string::npos && comma + 3 == text.size() &&
               Digits(text, sign, comma) && Digits(text, comma + 1, text.size())) {
        cell.kind = DataCell::Kind::Amount;
        // from_chars expects a point whatever the locale; the change is made in a copy, so the
        // caller's text keeps its comma.
        number[comma] = '.';
    } else {
        return cell;
    }
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), cell.number);
    // Digits alone do not guarantee a value: a number too large for a double goes back to Text.
    if (error != std::errc() || end != number.data() + number.size())
        cell.kind = DataCell::Kind::Text;
    return cell;
}

void WriteDataSheet(lxw_workbook* workbook, const CellTable& table, const WorkbookChart& chart) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, chart.sheetName.c_str());
    lxw_format* integer = workbook_add_format(workbook);
    lxw_format* amount = workbook_add_format(workbook);
    lxw_format* label = workbook_add_format(workbook);
    // All four pointers are checked before the formats are first used.
    if (!sheet || !integer || !amount || !label)
        throw ExportCause(MIRETAN_PHRASE("FileCauses", "не хватает памяти для книги"));
    format_set_num_format(integer, "0");
    format_set_num_format(amount, "0.00");
    format_set_bold(label);

    const int cols = table.ColCount();
    Check(worksheet_set_column(sheet, 0, 0, kLabelWidth, label));
    // With one column the range would run from 1 to 0.
    if (cols > 1)
        Check(worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(cols - 1), kNumberWidth,
                                   nullptr));
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string& text = table.GetCell(c, r);
            // Empty cells are not written, so they hold neither 0 nor an empty string.
            if (text.empty()) continue;
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            // The first column holds labels, so one made of digits must not turn into a number.
            const DataCell cell = c == 0 ? DataCell{DataCell::Kind::Text, 0} : ClassifyCell(text);
            switch (cell.kind) {
                case DataCell::Kind::Integer:
                    Check(worksheet_write_number(sheet, row, col, cell.number, integer));
                    break;
                case DataCell::Kind::Amount:
                    Check(worksheet_write_number(sheet, row, col, cell.number, amount));
                    break;
                case DataCell::Kind::Text: {
                    // shownText is optional and changes only text cells, labels included; numbers
                    // bypass it. RowsLabelled still compares the table's own text, so chart labels
                    // must be given in that form.
                    const std::string shown = chart.shownText ? chart.shownText(text) : text;
                    Check(worksheet_write_string(sheet, row, col, shown.c_str(),
                                                 c == 0 ? label : nullptr));
                    break;
                }
            }
        }

    if (cols < 2 || table.RowCount() < 2) return;  // no months, nothing to plot
    // Under the table, with a row between: the stacked columns, the lines to their right.
    const auto chartRow = static_cast<lxw_row_t>(table.RowCount() + 1);
    lxw_chart_options size{};
    size.x_scale = 1.6;
    size.y_scale = 1.5;
    // A chart is created only when at least one of its rows was found, so none is inserted without
    // a series.
    const auto columnRows = RowsLabelled(table, chart.columnLabels);
    if (!columnRows.empty())
        Check(worksheet_insert_chart_opt(sheet, chartRow, 0,
                                         AddChart(workbook, LXW_CHART_COLUMN_STACKED, table,
                                                  columnRows, chart.columnTitle, chart),
                                         &size));
    const auto lineRows = RowsLabelled(table, chart.lineLabels);
    if (!lineRows.empty())
        Check(worksheet_insert_chart_opt(
            sheet, chartRow, columnRows.empty() ? 0 : 7,
            AddChart(workbook, LXW_CHART_LINE, table, lineRows, chart.lineTitle, chart), &size));
}

}  // namespace miretan::exporting
