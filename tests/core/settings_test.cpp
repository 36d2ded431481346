// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_tables.h"

#include <gtest/gtest.h>

namespace miretan {
namespace {

class SettingsDefaults : public ::testing::Test {
protected:
    // Each test gets its own tables, filled anew, so an edit in one cannot reach another.
    SettingsDefaults() { FillSettingsDefaults(tables); }
    SettingsTables tables;
};

TEST_F(SettingsDefaults, ShapesAndHeaders) {
    struct Shape {
        const CellTable& table;
        int cols, rows, fixedCols, fixedRows;
    };
    // Sizes include the header cells: the leader bonus table is 20 columns by 12 rows plus one
    // fixed row and one fixed column. The base values and extra bonuses have no fixed cells, so
    // their labels are ordinary cells.
    const Shape shapes[] = {{tables.BaseValuesTable, 2, 3, 0, 0},
                            {tables.VolumeDiscountTable, 3, 8, 0, 1},
                            {tables.PremiumTable, 6, 5, 0, 1},
                            {tables.LeaderBonusTable, 21, 13, 1, 1},
                            {tables.ExtraBonusTable, 2, 4, 0, 0}};
    for (const Shape& s : shapes) {
        EXPECT_EQ(s.table.ColCount(), s.cols);
        EXPECT_EQ(s.table.RowCount(), s.rows);
        EXPECT_EQ(s.table.FixedCols(), s.fixedCols);
        EXPECT_EQ(s.table.FixedRows(), s.fixedRows);
        EXPECT_TRUE(s.table.Editable());
    }
}

TEST_F(SettingsDefaults, BaseValuesAndScales) {
    // The two blanks inside this label are part of the expected text.
    EXPECT_EQ(tables.BaseValuesTable.GetCell(0, 1), "Сумма  старта");
    EXPECT_EQ(tables.BaseValuesTable.GetCell(1, 0), "2");
    EXPECT_EQ(tables.BaseValuesTable.GetCell(1, 1), "24,00");
    EXPECT_EQ(tables.BaseValuesTable.GetCell(1, 2), "60,00");
    EXPECT_EQ(tables.BaseValuesTable.ColWidth(0), 400);
    EXPECT_EQ(tables.BaseValuesTable.ColWidth(1), 64);

    EXPECT_EQ(tables.VolumeDiscountTable.GetCell(2, 0), "OC, %");
    // The ranges run from the highest turnover in row 1 down to the lowest in row 7. They are kept
    // as text with a dash between the bounds, and percentages use a decimal comma.
    EXPECT_EQ(tables.VolumeDiscountTable.GetCell(1, 1), "6000-10000000000");
    EXPECT_EQ(tables.VolumeDiscountTable.GetCell(1, 7), "50-190");
    EXPECT_EQ(tables.VolumeDiscountTable.GetCell(2, 4), "12,5");
    EXPECT_EQ(tables.VolumeDiscountTable.ColWidth(1), 395);

    // Entry 0 is the column's heading, so the list index equals the table row. A key is either one
    // percent or a range, as in 10-12,5.
    const char* keys[] = {"Обемная скидка, %", "6", "10-12,5", "14", "19-21"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(tables.PremiumTable.GetCell(1, row), keys[row]);
    EXPECT_EQ(tables.PremiumTable.RowHeight(0), 45);
    EXPECT_EQ(tables.PremiumTable.GetCell(4, 4), "2");
    // The last column holds words, while the columns before it in this row include percentages
    // such as the 2 above.
    EXPECT_EQ(tables.PremiumTable.GetCell(5, 4), "Денежный");
    EXPECT_EQ(tables.ExtraBonusTable.GetCell(1, 0), "1,5 или 4");
}

TEST_F(SettingsDefaults, LeaderBonusMatrix) {
    const CellTable& t = tables.LeaderBonusTable;
    // Cells are addressed by column, then row: 4 and 12 mean column 4 in row 12. An empty cell is
    // a valid entry and differs from a zero.
    EXPECT_EQ(t.GetCell(1, 1), "4,0");
    EXPECT_EQ(t.GetCell(20, 12), "1,0");
    EXPECT_EQ(t.GetCell(1, 8), "");
    EXPECT_EQ(t.GetCell(4, 12), "0,5");
    EXPECT_EQ(t.GetCell(0, 0), "Бонусная линия");
    // The headings run to 20 across and 12 down, so swapped indices would show here.
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(t.GetCell(n, 0), std::to_string(n));
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(t.GetCell(0, n), std::to_string(n));
    // Counting the empty cells checks the outline of the matrix without listing it: 10 of the 240
    // cells hold nothing, and one value lost or added by mistake changes the count.
    int empty = 0;
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 12; ++r) empty += t.GetCell(c, r).empty();
    EXPECT_EQ(empty, 10);
    EXPECT_EQ(t.RowHeight(0), 30);
    EXPECT_EQ(t.ColWidth(0), 64);
    EXPECT_EQ(t.ColWidth(20), 27);
}

TEST(SettingsDrawing, WhichCellsAreCentredOrWrapped) {
    using T = SettingsTableId;
    // Drawing depends on the table and on both indices. In the premium table the corner wraps,
    // while 0, 2 is left at the default and 4, 2 is centred.
    EXPECT_EQ(DrawingOf(T::VolumeDiscount, 1, 0), CellDrawing::Centred);
    EXPECT_EQ(DrawingOf(T::Premium, 0, 0), CellDrawing::Wrapped);
    EXPECT_EQ(DrawingOf(T::Premium, 0, 2), CellDrawing::Default);
    EXPECT_EQ(DrawingOf(T::Premium, 4, 2), CellDrawing::Centred);
    EXPECT_EQ(DrawingOf(T::LeaderBonus, 0, 0), CellDrawing::Wrapped);
    // This pair fixes the order of the indices: 5, 0 and 0, 5 give different answers, so swapping
    // them in the function would fail here.
    EXPECT_EQ(DrawingOf(T::LeaderBonus, 5, 0), CellDrawing::Default);
    EXPECT_EQ(DrawingOf(T::LeaderBonus, 0, 5), CellDrawing::Centred);
    EXPECT_EQ(DrawingOf(T::BaseValues, 1, 1), CellDrawing::Default);
    EXPECT_EQ(DrawingOf(T::ExtraBonus, 0, 0), CellDrawing::Default);
}

}  // namespace
}  // namespace miretan
