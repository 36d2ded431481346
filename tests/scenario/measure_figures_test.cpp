// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seeks and sweeps read only the figures their measure needs: every measure and goal comes
// out of those, and every measure out of the plan table itself, exactly as out of all the
// figures, for completed, short and stopped runs.

#include <gtest/gtest.h>

#include "scenario/plan_measure.h"
#include "scenario/plan_runner.h"

namespace miretan {
namespace {

struct PlanCase {
    const char* name;
    int depth, months;
    bool newMode;
    int completedMonths;
    // A cell spoilt so that the run stops, when given: of the leader table, else of the base
    // values.
    bool leaderTable = false;
    int column = -1, row = -1;
};

std::vector<std::string> Texts(const std::vector<MoneyFigure>& figures) {
    std::vector<std::string> texts;
    texts.reserve(figures.size());
    for (const MoneyFigure& figure : figures) texts.push_back(figure.text);
    return texts;
}

std::vector<Extended> Values(const std::vector<MoneyFigure>& figures) {
    std::vector<Extended> values;
    values.reserve(figures.size());
    for (const MoneyFigure& figure : figures) values.push_back(figure.value);
    return values;
}

class MeasureFigures : public testing::TestWithParam<PlanCase> {
protected:
    PlanRunner& Ran() {
        const PlanCase& c = GetParam();
        Scenario& scenario = runner_.Edit();
        scenario.depth = c.depth;
        scenario.months = c.months;
        scenario.newMode = c.newMode;
        if (c.column >= 0)
            (c.leaderTable ? scenario.tables.LeaderBonusTable : scenario.tables.BaseValuesTable)
                .SetCell(c.column, c.row, "x");
        EXPECT_EQ(runner_.Run(), c.column < 0);
        EXPECT_EQ(runner_.Figures().completedMonths, c.completedMonths);
        return runner_;
    }

private:
    PlanRunner runner_{DefaultScenario()};
};

TEST_P(MeasureFigures, TheFewerFiguresAreTheSameAsAll) {
    const PlanRunner& runner = Ran();
    const PlanFigures all = runner.Figures();
    const auto income = static_cast<int>(MoneyRow::Income);
    for (const FigureSet set : {FigureSet::Income, FigureSet::RunningIncome}) {
        const PlanFigures some = runner.Figures(set);
        EXPECT_EQ(some.months, all.months);
        EXPECT_EQ(some.completedMonths, all.completedMonths);
        EXPECT_EQ(Texts(some.rows[income]), Texts(all.rows[income]));
        EXPECT_EQ(Values(some.rows[income]), Values(all.rows[income]));
        if (set == FigureSet::RunningIncome) {
            EXPECT_EQ(Texts(some.cumulativeIncome), Texts(all.cumulativeIncome));
            EXPECT_EQ(some.breakEvenMonth, all.breakEvenMonth);
        }
    }
}

TEST_P(MeasureFigures, EveryMeasureAndGoalAsFromAllFigures) {
    const PlanRunner& runner = Ran();
    const PlanFigures all = runner.Figures();
    for (const char* text : {"income:1", "income:3", "income:12", "break-even", "total"}) {
        const Measure measure = *ParseMeasure(text);
        EXPECT_EQ(MeasureText(measure, runner.Figures(FiguresFor(measure))),
                  MeasureText(measure, all))
            << text;
        EXPECT_EQ(MeasureText(measure, runner.Plan(), runner.Current().depth),
                  MeasureText(measure, all))
            << text;
    }
    EXPECT_EQ(MeasureText(*ParseMeasure("total"), all),
              all.completedMonths ? SummarizePlan(all).totalIncome : "");
    for (const char* text : {"income:1>=-50", "income:3>=17,81", "income:3>=17,82", "income:12>=0",
                             "break-even<=3", "break-even<=4", "break-even<=12"}) {
        const Goal goal = *ParseGoal(text);
        EXPECT_EQ(Reaches(goal, runner.Figures(FiguresFor(goal))), Reaches(goal, all)) << text;
    }
}

// A runner keeps the texts of a longer plan's months beyond a shorter plan's count; the
// income read from the table does not see them.
TEST(MeasureFromTheTable, MonthsOfAnEarlierLongerPlanAreNotRead) {
    for (const int months : {1, 3, 4, 11}) {
        PlanRunner runner(DefaultScenario());
        ASSERT_TRUE(runner.Run());
        runner.Edit().months = months;
        ASSERT_TRUE(runner.Run());
        const PlanFigures all = runner.Figures();
        for (int month = 1; month <= 12; ++month) {
            const Measure measure{Measure::Kind::Income, month};
            EXPECT_EQ(MeasureText(measure, runner.Plan(), runner.Current().depth),
                      MeasureText(measure, all))
                << months << " months, income:" << month;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, MeasureFigures,
    testing::Values(PlanCase{"Default", 3, 12, false, 12}, PlanCase{"Deepest", 12, 12, true, 12},
                    PlanCase{"OneMonth", 3, 1, false, 1},
                    PlanCase{"StoppedInMonthSeven", 3, 12, false, 6, true, 2, 1},
                    PlanCase{"StoppedAtOnce", 3, 12, false, 0, false, 1, 1}),
    [](const testing::TestParamInfo<PlanCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace miretan
