// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;

// Laying out without a run keeps each bonus line's row, since trimming belongs to the run. The row
// count follows depth + months + 16, so 3 and 12 give 31. The bonus header sits at depth + 12 =
// 15, the twelve bonus lines fill 16 to 27, and the totals begin at 28.
TEST(PlanLayout, StartUpShape) {
    PlanRun p(3, 12);
    p.calculation.LayoutPlanTable();
    const CellTable& t = p.plan;
    EXPECT_EQ(t.ColCount(), 13);
    EXPECT_EQ(t.RowCount(), 31);
    EXPECT_EQ(t.FixedCols(), 1);
    EXPECT_EQ(t.FixedRows(), 1);
    EXPECT_FALSE(t.Editable());
    EXPECT_EQ(t.GetCell(0, 0), "Месяц");
    EXPECT_EQ(t.GetCell(12, 0), "12");
    EXPECT_EQ(t.GetCell(0, 3), "Численность структуры (1-3)");
    EXPECT_EQ(t.GetCell(0, 6), "Колличество структур (3 л.)");
    EXPECT_EQ(t.GetCell(0, 11), "ОС");
    EXPECT_EQ(t.GetCell(0, 15), "Бонусы МИРЕТАН");
    EXPECT_EQ(t.GetCell(0, 16), "1 бонусная линия");
    EXPECT_EQ(t.GetCell(0, 27), "12 бонусная линия");
    EXPECT_EQ(t.GetCell(0, 28), "Всего 21%-ников");
    EXPECT_EQ(t.GetCell(0, 29), "Расходы");
    EXPECT_EQ(t.GetCell(0, 30), "Общий доход лидера");
    EXPECT_EQ(p.calculation.State().BonusHeaderRow, 15);
    EXPECT_EQ(p.calculation.State().TotalTwentyOneRow, 28);
    EXPECT_EQ(t.ColWidth(0), 185);
    EXPECT_EQ(t.ColWidth(5), 70);
    EXPECT_EQ(t.ColWidth(6), 77);
    EXPECT_EQ(t.ColWidth(12), 89);
    for (int r = 1; r < 31; ++r)
        for (int c = 1; c < 13; ++c) EXPECT_EQ(t.GetCell(c, r), "");
}

// The same arithmetic at the smallest and largest shapes: depth 3 with one month gives 20 rows
// with the totals at 17, and depth 12 with twelve months gives 40 rows with the totals at 37.
TEST(PlanLayout, ShapesAtTheEdges) {
    PlanRun small(3, 1);
    small.calculation.LayoutPlanTable();
    EXPECT_EQ(small.plan.ColCount(), 2);
    EXPECT_EQ(small.plan.RowCount(), 20);
    EXPECT_EQ(small.plan.GetCell(0, 16), "1 бонусная линия");
    EXPECT_EQ(small.calculation.State().TotalTwentyOneRow, 17);

    PlanRun large(12, 12);
    large.calculation.LayoutPlanTable();
    EXPECT_EQ(large.plan.RowCount(), 40);
    EXPECT_EQ(large.plan.GetCell(0, 15), "Колличество структур (12 л.)");
    EXPECT_EQ(large.calculation.State().BonusHeaderRow, 24);
    EXPECT_EQ(large.calculation.State().TotalTwentyOneRow, 37);
    EXPECT_EQ(large.plan.GetCell(0, 39), "Общий доход лидера");
}

TEST(PlanLayout, RejectsShapesOutsideTheSelectors) {
    // Each pair steps just past one end: depth 3 to 12 and months 1 to 12 are accepted. The
    // fixture is built outside the assertion, so the exception has to come from the run itself.
    for (const auto& [depth, months] :
         {std::pair{2, 12}, std::pair{13, 12}, std::pair{3, 0}, std::pair{3, 13}}) {
        PlanRun p(depth, months);
        EXPECT_THROW(p.calculation.RunCalculation(), std::invalid_argument) << depth << months;
    }
}

TEST(PlanLayout, GridWidths) {
    // Each month adds its column's width plus 2. Going from 5 to 6 months adds 79 for a column of
    // 77, and from 11 to 12 adds 91 for a column of 89.
    const int totals[] = {253, 322, 392, 463, 535, 614, 695, 778, 863, 950, 1039, 1130};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(PlanGridWidth(m), totals[m - 1]) << m;
}

TEST(PlanLayout, ReLayoutShowsNoOldValues) {
    PlanRun p(12, 12);
    // The full run fills the largest table with figures first, so that a cell kept through the
    // shrinking and growing below would show up as non-empty text.
    p.Run();
    // A smaller table after a larger one, then a larger one again: only labels and numbers.
    p.inputs = FixedRunInputs(3, 2, "28,6", false);
    p.calculation.LayoutPlanTable();
    p.inputs = FixedRunInputs(12, 12, "28,6", false);
    p.calculation.LayoutPlanTable();
    for (int r = 1; r < p.plan.RowCount(); ++r)
        for (int c = 1; c < p.plan.ColCount(); ++c) EXPECT_EQ(p.plan.GetCell(c, r), "") << c << r;
}

}  // namespace
}  // namespace miretan
