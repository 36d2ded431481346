// SPDX-License-Identifier: GPL-3.0-or-later
// Without registrations the structure stays empty, yet a personal turnover of 6000 or more
// qualifies in month 1. Every later month then counts 0 groups and has no first bonus line: it
// has no 21%-group, its leader bonus is 0,00 and expenses and income follow as in any month.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;

struct Turnover {
    const char* text;
    const char* expenses;
    const char* discount;  // 21% of it
    const char* income;    // the discount less the turnover
};

class NoRegistrations : public ::testing::TestWithParam<std::tuple<Turnover, int, bool>> {};

int RowLabelled(const CellTable& plan, const std::string& label) {
    for (int row = 0; row < plan.RowCount(); ++row)
        if (plan.GetCell(0, row) == label) return row;
    return -1;
}

TEST_P(NoRegistrations, EveryMonthAfterTheFirstGetsNoBonusAndTheRunCompletes) {
    const auto& [turnover, months, newMode] = GetParam();
    PlanRun p(3, months, newMode);
    p.settings.BaseValuesTable.SetCell(1, 0, "0");
    p.settings.BaseValuesTable.SetCell(1, 2, turnover.text);
    ASSERT_EQ(p.RunExpectingFailure(), "");
    EXPECT_EQ(p.calculation.State().QualifiedGroupTurnover, months == 1 ? 0 : 6000);
    EXPECT_EQ(p.calculation.State().ActiveBonusLine, 0);

    const CellTable& plan = p.plan;
    const int bonus = RowLabelled(plan, "Бонусы МИРЕТАН");
    const int total = RowLabelled(plan, "Всего 21%-ников");
    const int discount = RowLabelled(plan, "ОС");
    ASSERT_EQ(plan.GetCell(0, total + 1), "Расходы");
    ASSERT_EQ(plan.GetCell(0, total + 2), "Общий доход лидера");
    // The empty bonus lines are trimmed; with one month the bonus row goes too.
    ASSERT_EQ(bonus, months == 1 ? -1 : total - 1);
    EXPECT_EQ(plan.RowCount(), total + 3);

    for (int m = 1; m <= months; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        if (m > 1) {
            EXPECT_EQ(plan.GetCell(m, bonus), "0,00");
        }
        EXPECT_EQ(plan.GetCell(m, total), m == 1 ? "" : "0");
        EXPECT_EQ(plan.GetCell(m, discount), turnover.discount);
        EXPECT_EQ(plan.GetCell(m, total + 1), turnover.expenses);
        EXPECT_EQ(plan.GetCell(m, total + 2), turnover.income);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TurnoversMonthsModes, NoRegistrations,
    ::testing::Combine(::testing::Values(Turnover{"6000", "-6000,00", "1260,00", "-4740,00"},
                                         Turnover{"6000,50", "-6000,50", "1260,11", "-4740,39"}),
                       ::testing::Range(1, 13), ::testing::Bool()),
    // Named by their values: a name printed from the pointers changes between processes where
    // addresses are randomised, and ctest then runs a name the program no longer has.
    [](const auto& test) {
        std::string name = std::string("turnover_") + std::get<0>(test.param).text + "_months_" +
                           std::to_string(std::get<1>(test.param)) +
                           (std::get<2>(test.param) ? "_new" : "");
        for (char& c : name)
            if (c == ',') c = '_';
        return name;
    });

}  // namespace
}  // namespace miretan
