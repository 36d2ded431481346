// SPDX-License-Identifier: GPL-3.0-or-later
// The figures read back from plan tables: the texts as shown, completed months of a stopped run,
// the cumulative income, the break-even month and the summary.

#include "calc/plan_figures.h"

#include <gtest/gtest.h>

#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;

// Checks the figures that are read back from a finished plan table. Each test sets up a PlanRun,
// changes settings where needed, runs it, and passes the table and the depth to ReadPlanFigures;
// SummarizePlan then condenses the figures and BreakEvenCaption words the result. Settings have to
// be changed before the run, because the figures come from the table alone. Texts strips the
// figures down to their shown texts, so that whole rows can be compared at once.
std::vector<std::string> Texts(const std::vector<MoneyFigure>& figures) {
    std::vector<std::string> texts;
    texts.reserve(figures.size());
    for (const MoneyFigure& figure : figures) texts.push_back(figure.text);
    return texts;
}

TEST(PlanFigures, EveryMoneyRowIsTheTablesRowAfterTrimming) {
    for (const bool newMode : {false, true}) {
        PlanRun run(3, 12, newMode);
        run.Run();
        const PlanFigures figures = ReadPlanFigures(run.plan, 3);
        ASSERT_EQ(figures.completedMonths, 12);
        for (int r = 0; r < kMoneyRowCount; ++r) {
            const auto row = static_cast<MoneyRow>(r);
            // The row is looked up by its label because trimming empty rows moves the ones below.
            // If the label is missing, -1 remains and the check after the loop ends the test
            // before the row is read.
            int tableRow = -1;
            for (int i = 0; i < run.plan.RowCount(); ++i)
                if (run.plan.GetCell(0, i) == MoneyRowLabel(row)) tableRow = i;
            ASSERT_GE(tableRow, 0) << MoneyRowLabel(row);
            EXPECT_EQ(Texts(figures.rows[r]), run.Row(tableRow)) << MoneyRowLabel(row);
            // An empty cell counts as the value 0 but keeps its empty text, so it can still be
            // told from a shown 0,00.
            for (int m = 1; m <= 12; ++m)
                EXPECT_EQ(figures.At(row, m).value, figures.At(row, m).text.empty()
                                                        ? 0
                                                        : ParseDecimal(figures.At(row, m).text));
        }
    }
}

TEST(PlanFigures, DefaultPlanBreaksEvenInMonthFour) {
    PlanRun run(3, 12);
    run.Run();
    const PlanFigures figures = ReadPlanFigures(run.plan, 3);
    // Each entry adds one month's income to the one before: -41,95 - 33,07 = -75,02, then + 17,81
    // = -57,21, then + 141,17 = 83,96. That is the first total not below zero, hence month 4.
    EXPECT_EQ(Texts(figures.cumulativeIncome),
              (std::vector<std::string>{"-41,95", "-75,02", "-57,21", "83,96", "602,53", "1467,90",
                                        "3545,75", "6836,08", "12529,77", "19863,38", "31166,59",
                                        "48622,68"}));
    EXPECT_EQ(figures.breakEvenMonth, 4);
    const PlanSummary summary = SummarizePlan(figures);
    EXPECT_EQ(summary.totalIncome, "48622,68");
    EXPECT_EQ(summary.lastIncome, "17456,09");
    EXPECT_EQ(summary.effectiveRate, "2,54");  // 17456,09 / 686580,00
    EXPECT_EQ(BreakEvenCaption(summary), "Окупаемость: 4-й месяц");
}

// A running income of exactly 0,00 has broken even: nothing was lost. No start sum and no
// turnover give 0,00 from the first month on.
TEST(PlanFigures, BreakEvenAtExactlyZero) {
    PlanRun run(3, 2);
    run.settings.BaseValuesTable.SetCell(1, 1, "0");  // the start sum
    run.settings.BaseValuesTable.SetCell(1, 2, "0");  // the monthly personal turnover
    run.Run();
    const PlanFigures figures = ReadPlanFigures(run.plan, 3);
    EXPECT_EQ(Texts(figures.cumulativeIncome), (std::vector<std::string>{"0,00", "0,00"}));
    EXPECT_EQ(figures.breakEvenMonth, 1);
    const PlanSummary summary = SummarizePlan(figures);
    EXPECT_EQ(summary.breakEvenMonth, 1);
    EXPECT_EQ(BreakEvenCaption(summary), "Окупаемость: 1-й месяц");
}

TEST(PlanFigures, ShortPlanHasNoPremiumRowsAndNoBreakEven) {
    PlanRun run(3, 1);
    run.Run();
    const PlanFigures figures = ReadPlanFigures(run.plan, 3);
    ASSERT_EQ(figures.completedMonths, 1);
    EXPECT_EQ(figures.At(MoneyRow::Discount, 1).text, "4,32");
    EXPECT_EQ(figures.At(MoneyRow::StartPremium, 1).text, "");
    EXPECT_EQ(figures.At(MoneyRow::LeaderBonus, 1).text, "");
    EXPECT_EQ(figures.At(MoneyRow::Expenses, 1).text, "-60,00");
    EXPECT_EQ(figures.At(MoneyRow::Income, 1).text, "-41,95");
    EXPECT_FALSE(figures.breakEvenMonth);
    // With no break-even month the caption names the number of months looked at instead.
    EXPECT_EQ(BreakEvenCaption(SummarizePlan(figures)), "Окупаемость: не достигнута за 1 мес.");
}

TEST(PlanFigures, StoppedRunCountsTheMonthsItCompleted) {
    PlanRun run(3, 12);
    run.settings.LeaderBonusTable.SetCell(2, 1, "x");
    EXPECT_EQ(run.RunExpectingFailure(), "'x' is not a valid floating point value");
    const PlanFigures figures = ReadPlanFigures(run.plan, 3);
    // The planned length stays 12 although the run stopped in month 7; the money rows hold only
    // the six completed months.
    EXPECT_EQ(figures.months, 12);
    EXPECT_EQ(figures.completedMonths, 6);
    EXPECT_EQ(
        Texts(figures.rows[static_cast<int>(MoneyRow::Income)]),
        (std::vector<std::string>{"-41,95", "-33,07", "17,81", "141,17", "518,57", "865,37"}));
    const PlanSummary summary = SummarizePlan(figures);
    EXPECT_EQ(summary.completedMonths, 6);
    // The total and the last income cover completed months only: the six incomes above add up to
    // 1467,90, and 865,37 is month 6.
    EXPECT_EQ(summary.totalIncome, "1467,90");
    EXPECT_EQ(summary.lastIncome, "865,37");
}

TEST(PlanFigures, NothingCompletedHasNoSummary) {
    PlanRun run(3, 12);
    // The start sum is not a number, so the run fails before month 1 is complete.
    run.settings.BaseValuesTable.SetCell(1, 1, "abc");
    EXPECT_NE(run.RunExpectingFailure(), "");
    const PlanSummary summary = SummarizePlan(ReadPlanFigures(run.plan, 3));
    EXPECT_EQ(summary.completedMonths, 0);
    // The total is an empty text, not 0,00, which would read as a real result.
    EXPECT_EQ(summary.totalIncome, "");
    EXPECT_FALSE(summary.breakEvenMonth);
}

}  // namespace
}  // namespace miretan
