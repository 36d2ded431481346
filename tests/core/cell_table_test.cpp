// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cell_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/errors.h"

namespace miretan {
namespace {

// The constructor takes columns then rows, and a cell is named the same way: column first, then
// row. Reading far outside the counts gives the empty text and does not throw.
TEST(CellTable, NeverWrittenCellsAreEmptyInsideAndOutsideTheCounts) {
    CellTable table(6, 5);
    EXPECT_EQ(table.GetCell(0, 0), "");
    EXPECT_EQ(table.GetCell(100, 200), "");
}

// Row 11 lies beyond the five rows: the write keeps the text but leaves RowCount at 5, and raising
// the count to 12 brings the cell into the table.
TEST(CellTable, TextsOutsideTheCountsSurviveAndShowAgain) {
    CellTable table(6, 5);
    table.SetCell(5, 11, "x");
    EXPECT_EQ(table.RowCount(), 5);
    table.SetRowCount(12);
    EXPECT_EQ(table.GetCell(5, 11), "x");

    // Row 30 is the last of 31. Lowering the count to 30 hides it without erasing it.
    CellTable plan(13, 31);
    plan.SetCell(3, 30, "old");
    plan.SetRowCount(30);
    plan.SetRowCount(31);
    EXPECT_EQ(plan.GetCell(3, 30), "old");
}

TEST(CellTable, CopyingACellIntoANewAreaOfTheSameTable) {
    CellTable table(2, 2);
    table.SetCell(0, 0, "24,00");  // short enough to live inside the string itself
    // GetCell gives a reference into the table, and the target lies outside the 2 by 2 area, so
    // the source may move while room is made. Both cells must still hold the text afterwards.
    table.SetCell(7, 9, table.GetCell(0, 0));
    EXPECT_EQ(table.GetCell(7, 9), "24,00");
    EXPECT_EQ(table.GetCell(0, 0), "24,00");
}

TEST(CellTable, WritingTheEmptyTextEqualsNeverWriting) {
    CellTable table(3, 3);
    table.SetCell(1, 1, "a");
    table.SetCell(1, 1, "");
    EXPECT_TRUE(table.GetCell(1, 1).empty());
    table.SetCell(2, 2, " ");
    EXPECT_EQ(table.GetCell(2, 2), " ");  // blanks are not empty
}

// A count of 0 or -3 becomes 1, and the fixed part is at most the count less one: one row leaves
// no fixed row, two columns leave one of the three fixed.
TEST(CellTable, CountsStayAtLeastOneAndLowerTheFixedCounts) {
    CellTable table(5, 5, 1, 1);
    table.SetRowCount(0);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.FixedRows(), 0);
    table.SetColCount(-3);
    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.FixedCols(), 0);

    CellTable wide(4, 4, 3, 3);
    wide.SetColCount(2);
    EXPECT_EQ(wide.FixedCols(), 1);
}

// Sizes differ from texts here: a column or row that leaves the counts loses its size and comes
// back with the default.
TEST(CellTable, ReAddedColumnsAndRowsGetTheDefaultSizes) {
    CellTable table(3, 3);
    table.SetColWidth(2, 100);
    table.SetRowHeight(2, 45);
    table.SetColCount(2);
    table.SetRowCount(2);
    table.SetColCount(3);
    table.SetRowCount(3);
    EXPECT_EQ(table.ColWidth(2), CellTable::DefaultColWidth);
    EXPECT_EQ(table.RowHeight(2), CellTable::DefaultRowHeight);
}

// With three columns the valid indexes are 0 to 2, so 3 is the first one refused. Texts, by
// contrast, may be written beyond the counts.
TEST(CellTable, SizesBeyondTheCountsAreRejected) {
    CellTable table(3, 3);
    EXPECT_THROW(table.SetColWidth(3, 10), EGridIndexError);
    EXPECT_THROW(table.SetRowHeight(-1, 10), EGridIndexError);
    try {
        table.SetColWidth(5, 1);
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Grid index out of range");
    }
}

TEST(CellTable, ReservedStorageKeepsTextsInPlace) {
    CellTable table(2, 2);
    table.SetCell(1, 1, "a text longer than the string's own buffer");
    // The address is taken only after the reservation, which may itself move the texts. From then
    // on, writes within 13 columns and 40 rows must leave each string object where it is.
    table.ReserveCells(13, 40);
    const std::string* kept = &table.GetCell(1, 1);
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 13; ++column) table.SetCell(column, row, "x");
    EXPECT_EQ(&table.GetCell(1, 1), kept);
    EXPECT_EQ(table.GetCell(12, 39), "x");
}

// Records the table's calls in the order they come, each cell as "column:row".
struct ChangeLog : CellTable::Listener {
    void CellChanged(int column, int row) override {
        cells.push_back(std::to_string(column) + ":" + std::to_string(row));
    }
    void ShapeChanged() override { ++shapes; }
    std::vector<std::string> cells;
    int shapes = 0;
};

TEST(CellTable, ClearingEmptiesTheTextsInsideTheCountsOnly) {
    CellTable table(3, 3);
    table.SetCell(1, 1, "in");
    table.SetCell(2, 0, "in too");
    table.SetCell(5, 1, "beyond");
    // The listener is attached after the setup, so the log holds only what ClearCells reports.
    ChangeLog log;
    table.SetListener(&log);
    table.ClearCells();
    EXPECT_EQ(table.GetCell(1, 1), "");
    EXPECT_EQ(table.GetCell(2, 0), "");
    EXPECT_EQ(table.GetCell(5, 1), "beyond");
    // Cells are reported row by row, so 2:0 precedes 1:1 though it was written later. Cells that
    // were already empty are not reported.
    EXPECT_EQ(log.cells, (std::vector<std::string>{"2:0", "1:1"}));

    CellTable fresh(4, 4);
    fresh.ClearCells();
    EXPECT_EQ(fresh.GetCell(3, 3), "");
}

TEST(CellTable, RemovingRowsMovesTheRowsBelowUp) {
    // Five of the six rows are fixed. Rows 1 and 2 are both among them, so three fixed rows
    // remain, which is also the most that four rows allow.
    CellTable table(2, 6, 0, 5);
    for (int row = 0; row < 6; ++row) {
        std::string label = "r";
        label += std::to_string(row);
        // Label and height both carry the row's first index, which shows that the two move
        // together: r3 arrives at row 1 with height 23.
        table.SetCell(0, row, label);
        table.SetRowHeight(row, 20 + row);
    }
    table.SetCell(1, 5, "last");
    ChangeLog log;
    table.SetListener(&log);
    table.RemoveRows(1, 2);
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.FixedRows(), 3);
    EXPECT_EQ(log.shapes, 1);
    const char* expected[] = {"r0", "r3", "r4", "r5"};
    const int heights[] = {20, 23, 24, 25};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(table.GetCell(0, row), expected[row]);
        EXPECT_EQ(table.RowHeight(row), heights[row]);
    }
    EXPECT_EQ(table.GetCell(1, 3), "last");
    // Unlike lowering the count with SetRowCount, removal leaves no old text behind to show again
    // later.
    for (int row = 4; row < 6; ++row) {  // the rows that left the count
        EXPECT_EQ(table.GetCell(0, row), "");
        EXPECT_EQ(table.GetCell(1, row), "");
    }
    // Only row 3 exists here; a range that reaches past the last row is refused.
    EXPECT_THROW(table.RemoveRows(3, 2), EGridIndexError);
    table.RemoveRows(0, 4);  // a table keeps one row
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.GetCell(0, 0), "");
}

}  // namespace
}  // namespace miretan
