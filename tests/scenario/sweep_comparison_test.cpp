// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario/plan_comparison.h"
#include "scenario/plan_runner.h"
#include "scenario/sweep.h"

namespace miretan {
namespace {

// Runs sweeps and comparisons on small variations of DefaultScenario() and checks the resulting
// tables cell by cell. The sweep tests work one combination out again with PlanRunner and expect
// the same figure or the same stop message. The comparison tests pass two scenarios through
// ComparePlans() and lay the result out with ComparisonTable() or ComparisonMoneyTable(). Cells
// are compared as text, with a decimal comma and an empty string where there is no figure, and
// GetCell() takes the column before the row.
TEST(Sweep, TheTableDoesNotDependOnTheThreadCount) {
    Scenario base = DefaultScenario();
    base.depth = 5;
    base.newMode = true;
    // Registrations take 0 to 7, eight values down the rows; turnover takes 0 to 12000 by 1500,
    // nine values across the columns. With the header row and column that makes 9 rows by 10
    // columns.
    const std::vector<SweepAxis> axes = {{Lever::Registrations, 0, 7, 1},
                                         {Lever::Turnover, 0, 12000, 1500}};
    const Measure measure{Measure::Kind::Total, 0};
    const SweepResult one = RunSweep(base, axes, measure, "total", 1);
    const SweepResult many = RunSweep(base, axes, measure, "total", 16);
    ASSERT_EQ(one.table.RowCount(), 9);
    ASSERT_EQ(one.table.ColCount(), 10);
    EXPECT_EQ(one.stoppedRuns, many.stoppedRuns);
    // Some of the 72 combinations must stop, or the equal counts above would only compare zero
    // with zero.
    EXPECT_GT(one.stoppedRuns, 0);
    for (int row = 0; row < one.table.RowCount(); ++row)
        for (int column = 0; column < one.table.ColCount(); ++column)
            EXPECT_EQ(one.table.GetCell(column, row), many.table.GetCell(column, row));

    // A cell is the measure of the plan with those texts typed in; empty where it stopped.
    EXPECT_EQ(one.table.GetCell(0, 0), "registrations \\ turnover");
    // Column 5 is the fifth turnover, 4 * 1500 = 6000, shown as 60,00: the lever counts in
    // hundredths.
    EXPECT_EQ(one.table.GetCell(5, 0), "60,00");
    EXPECT_EQ(one.table.GetCell(0, 3), "2");
    // The runner starts from the same base, so depth 5 and the new mode still hold and only the
    // two swept values are typed in.
    PlanRunner runner(base);
    runner.Edit().tables.BaseValuesTable.SetCell(1, 0, "2");
    runner.Edit().tables.BaseValuesTable.SetCell(1, 2, "60,00");
    ASSERT_TRUE(runner.Run());
    EXPECT_EQ(one.table.GetCell(5, 3), SummarizePlan(runner.Figures()).totalIncome);
    // Row 8 is 7 registrations at the same turnover, a run that stops.
    EXPECT_EQ(one.table.GetCell(5, 8), "");
}

// A plan without month M has no income of month M: marked apart from a run that stopped.
TEST(Sweep, AMonthThePlanDoesNotHaveIsNotAStoppedRun) {
    const std::vector<SweepAxis> axes = {{Lever::Months, 10, 12, 1},
                                         {Lever::Registrations, 2, 30, 28}};
    const SweepResult result =
        RunSweep(DefaultScenario(), axes, Measure{Measure::Kind::Income, 12}, "income:12", 4);
    EXPECT_EQ(result.table.GetCell(1, 1), kMonthNotInPlan);  // 10 months, 2 registrations
    EXPECT_EQ(result.table.GetCell(1, 2), kMonthNotInPlan);
    EXPECT_EQ(result.table.GetCell(1, 3), "17456,09");
    // A stop outweighs a missing month: with 10 or 11 months there is no month 12 either, yet the
    // cell is empty and not marked.
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(result.table.GetCell(2, row), "");  // stopped
    EXPECT_EQ(result.stoppedRuns, 3);
    // The expected message comes from 10 months with 30 registrations, the first stopped
    // combination in the table's order, so it must not depend on which of the four threads stops
    // first.
    Scenario first = DefaultScenario();
    first.months = 10;
    SetLever(first, Lever::Registrations, 30);
    PlanRunner runner(first);
    ASSERT_FALSE(runner.Run());
    EXPECT_EQ(result.firstStopMessage, runner.Error());
}

// Two cell texts and the expected b − a; nullopt means no difference to show, which is not the
// same as 0,00.
struct DifferenceCase {
    std::string a, b;
    std::optional<std::string> diff;
};

// An empty text counts as zero when the other side has an amount, so "12,00" against "" gives
// -12,00. Only two empty texts give no difference.
TEST(Comparison, AnEmptyCellIsNoMoney) {
    const DifferenceCase cases[] = {
        {"", "", std::nullopt},   {"", "12,00", "12,00"}, {"12,00", "", "-12,00"},
        {"5,10", "5,10", "0,00"}, {"0,00", "", "0,00"},   {"-41,95", "-34,13", "7,82"},
        {"0,10", "0,30", "0,20"},
    };
    for (const DifferenceCase& c : cases)
        EXPECT_EQ(Difference(c.a, c.b), c.diff) << c.a << " / " << c.b;
}

// A stop does not make ComparePlans() fail: the message is kept in that plan's error, and the
// months completed before it remain comparable.
TEST(Comparison, AStoppedRunIsComparedOverTheMonthsBothCompleted) {
    Scenario a = DefaultScenario();
    Scenario b = DefaultScenario();
    b.tables.BaseValuesTable.SetCell(1, 0, "30");  // overflows after a few months
    const PlanComparison c = ComparePlans(a, "a.mpplan", b, "b.mpplan");
    EXPECT_TRUE(c.a.error.empty());
    EXPECT_FALSE(c.b.error.empty());
    EXPECT_EQ(c.months, 12);
    // Both bounds matter: with no common month the sum below would be empty, and with all twelve
    // the test would not see a shortened comparison.
    ASSERT_GT(c.commonMonths, 0);
    ASSERT_LT(c.commonMonths, 12);
    const CellTable table = ComparisonTable(c);
    // Row 0 is the header, then each MoneyRow takes three rows: A, B and B − A. Month m stands in
    // column m + 1, so month 12 is column 13, and the total follows in column 14.
    const int income = 1 + 3 * static_cast<int>(MoneyRow::Income);
    EXPECT_EQ(table.GetCell(0, income), "Общий доход лидера");
    EXPECT_EQ(table.GetCell(2, income), "-41,95");
    EXPECT_EQ(table.GetCell(13, income), "17456,09");  // A's twelfth month is shown
    EXPECT_EQ(table.GetCell(13, income + 1), "");      // B never got there
    EXPECT_EQ(table.GetCell(13, income + 2), "");
    // The totals and B − A cover the common months only.
    Extended a_sum = 0;
    for (int m = 1; m <= c.commonMonths; ++m) a_sum += c.a.figures.At(MoneyRow::Income, m).value;
    EXPECT_EQ(table.GetCell(14, income), FormatDecimal(a_sum));
    // The last two rows hold the break-even months, A's before B's.
    EXPECT_EQ(table.GetCell(2, table.RowCount() - 2), "4");
}

TEST(Comparison, APlanComparedWithItselfDiffersByNothing) {
    const Scenario s = DefaultScenario();
    const CellTable table = ComparisonTable(ComparePlans(s, "a", s, "b"));
    // Starting at row 3 and stepping by 3 visits the B − A rows; the two break-even rows at the
    // end are left out.
    for (int row = 3; row < table.RowCount() - 2; row += 3)
        for (int column = 2; column < table.ColCount(); ++column) {
            const std::string& diff = table.GetCell(column, row);
            EXPECT_TRUE(diff.empty() || diff == "0,00") << row << ":" << column << " " << diff;
            // The row above is B's own. A difference may be empty only where B's cell is, so a
            // lost figure cannot pass as "no difference".
            EXPECT_EQ(diff.empty(), table.GetCell(column, row - 1).empty());
        }
}

// The break-even rows come last, so leaving them out shifts no other row and the two tables can be
// compared at equal indices.
TEST(Comparison, TheMoneyTableIsTheTableWithoutItsBreakEvenRows) {
    Scenario b = DefaultScenario();
    b.tables.BaseValuesTable.SetCell(1, 0, "1");
    const PlanComparison c = ComparePlans(DefaultScenario(), "a", b, "b");
    const CellTable full = ComparisonTable(c);
    const CellTable money = ComparisonMoneyTable(c);
    ASSERT_EQ(money.RowCount(), full.RowCount() - 2);
    ASSERT_EQ(money.ColCount(), full.ColCount());
    for (int row = 0; row < money.RowCount(); ++row) {
        EXPECT_NE(money.GetCell(0, row), "Окупаемость") << row;
        for (int column = 0; column < money.ColCount(); ++column)
            EXPECT_EQ(money.GetCell(column, row), full.GetCell(column, row))
                << row << ":" << column;
    }
    // The plan command's table keeps both months in the first month's column.
    EXPECT_EQ(full.GetCell(2, full.RowCount() - 2), BreakEvenText(c.a));
    EXPECT_EQ(full.GetCell(2, full.RowCount() - 1), BreakEvenText(c.b));
    // If the two texts were equal, the checks above could not tell A's row from B's.
    EXPECT_NE(BreakEvenText(c.a), BreakEvenText(c.b));
}

}  // namespace
}  // namespace miretan
