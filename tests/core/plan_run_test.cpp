// SPDX-License-Identifier: GPL-3.0-or-later
// The worked figures of the plan with its default settings.

#include <gtest/gtest.h>

#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;
using Row = std::vector<std::string>;

TEST(PlanRun, StructureGrowthWithoutNewMode) {
    PlanRun p(3, 6);
    p.Run();
    // Line n first appears in month n and then grows by a fixed 2^n a month: 2, 4 and 8 for the
    // three lines. Cells before that month are empty rather than zero.
    EXPECT_EQ(p.Row(LineCountRow(1)), (Row{"2", "4", "6", "8", "10", "12"}));
    EXPECT_EQ(p.Row(LineCountRow(2)), (Row{"", "4", "8", "12", "16", "20"}));
    EXPECT_EQ(p.Row(LineCountRow(3)), (Row{"", "", "8", "16", "24", "32"}));
    EXPECT_EQ(p.Row(kStructureSizeRow), (Row{"2", "8", "22", "36", "50", "64"}));
    EXPECT_EQ(p.Row(kPartnerRegistrationsRow), (Row{"", "8", "22", "52", "114", "240"}));
    EXPECT_EQ(p.Row(kPersonalRegistrationsRow), (Row{"2", "2", "2", "2", "2", "2"}));
}

TEST(PlanRun, StructureGrowthInNewMode) {
    PlanRun p(3, 6, true);
    p.Run();
    EXPECT_EQ(p.Row(LineCountRow(2)), (Row{"", "4", "12", "24", "40", "60"}));
    EXPECT_EQ(p.Row(LineCountRow(3)), (Row{"", "", "8", "32", "80", "160"}));
    EXPECT_EQ(p.Row(kStructureSizeRow), (Row{"2", "8", "26", "64", "130", "232"}));
    EXPECT_EQ(p.Row(kPartnerRegistrationsRow), (Row{"", "8", "26", "80", "242", "728"}));
}

TEST(PlanRun, TurnoversInBothModes) {
    PlanRun off(3, 6);
    off.Run();
    // Start amount 24 times 2, 6, 14, 30, 62 and 126 people. The row is expected to be the same in
    // both modes, which is why it is shared by the two halves of the test.
    const Row group{"48,00", "144,00", "336,00", "720,00", "1488,00", "3024,00"};
    EXPECT_EQ(off.Row(GroupTurnoverRow(3)), group);
    // The fee of 60 times the whole structure of the month before plus the leader: month 4 is 60 *
    // (22 + 1) = 1380. Month 1 has no month before it and stays empty.
    EXPECT_EQ(off.Row(PersonalTurnoverBpRow(3)),
              (Row{"", "180,00", "540,00", "1380,00", "3180,00", "6900,00"}));
    // Group turnover plus personal turnover, as in 720 + 1380 = 2100 for month 4. Month 1 still
    // counts the leader's own 60 although the cell above is empty: 48 + 60 = 108.
    EXPECT_EQ(off.Row(PersonalGroupTurnoverRow(3)),
              (Row{"108,00", "324,00", "876,00", "2100,00", "4668,00", "9924,00"}));
    // 28,6 percent of the first month's 48,00 is 13,728, shown as 13,73 in each month.
    EXPECT_EQ(off.Row(MotivationRow(3)), Row(6, "13,73"));

    PlanRun on(3, 6, true);
    on.Run();
    EXPECT_EQ(on.Row(GroupTurnoverRow(3)), group);
    EXPECT_EQ(on.Row(PersonalTurnoverBpRow(3)),
              (Row{"", "180,00", "540,00", "1620,00", "4860,00", "14580,00"}));
    EXPECT_EQ(on.Row(PersonalGroupTurnoverRow(3)),
              (Row{"108,00", "324,00", "876,00", "2340,00", "6348,00", "17604,00"}));
}

TEST(PlanRun, TwelveMonthsDefaultFigures) {
    PlanRun p(3, 12);
    p.Run();
    // Rows are read by number below, so a wrong count has to end the test here. Of the 31 rows
    // laid out, the eight bonus lines without figures are gone.
    ASSERT_EQ(p.plan.RowCount(), 23);
    // Month 1 has a turnover of 108,00, which falls in the 50-190 range at 4 percent and gives
    // 4,32.
    EXPECT_EQ(p.Row(DiscountRow(3)),
              (Row{"4,32", "10,80", "49,68", "158,64", "504,84", "830,04", "830,04", "830,04",
                   "830,04", "830,04", "830,04", "830,04"}));
    // Premiums stop once four months have reached 12000 (months 7 to 10).
    EXPECT_EQ(p.Row(StartPremiumRow(3), 10),
              (Row{"", "2,40", "9,60", "14,40", "19,20", "24,00", "28,80", "33,60", "38,40", ""}));
    EXPECT_EQ(p.Row(GroupPremiumRow(3), 5), (Row{"", "", "4,80", "14,40", "21,60"}));
    EXPECT_EQ(p.Row(DepthPremiumRow(3), 5), (Row{"", "", "", "", "19,20"}));
    EXPECT_EQ(p.Row(BonusHeaderRowOf(3), 10),
              (Row{"", "", "", "", "", "", "1190,88", "2381,76", "4763,52", "6549,84"}));
    EXPECT_EQ(p.Row(16, 10), (Row{"", "", "", "", "", "", "2", "2", "4", "4"}));
    EXPECT_EQ(p.Row(17, 10), (Row{"", "", "", "", "", "", "", "", "4", "4"}));

    // After trimming bonus lines 5 to 12 the totals follow bonus line 4.
    EXPECT_EQ(p.plan.GetCell(0, 19), "4 бонусная линия");
    EXPECT_EQ(p.plan.GetCell(0, 20), "Всего 21%-ников");
    // The total adds the bonus lines of the month: 4 + 4 = 8 in month 9.
    EXPECT_EQ(p.Row(20, 10), (Row{"", "", "", "", "", "", "2", "2", "8", "8"}));
    EXPECT_EQ(p.plan.GetCell(0, 21), "Расходы");
    EXPECT_EQ(p.Row(21), Row(12, "-60,00"));
    EXPECT_EQ(p.plan.GetCell(0, 22), "Общий доход лидера");
    // Discount 4,32 plus motivation 13,73 less the expenses of 60,00 gives -41,95, so a negative
    // income is a normal result for the first month.
    EXPECT_EQ(p.plan.GetCell(1, 22), "-41,95");
    // 830,04 + 13,73 + 28,80 + 36,00 + 38,40 + 1190,88 - 60,00 = 2077,85.
    EXPECT_EQ(p.plan.GetCell(7, 22), "2077,85");
    // Month 7 of the income sums the figures shown in its column.
    EXPECT_EQ(p.plan.GetCell(7, 12), "28,80");
    EXPECT_EQ(p.plan.GetCell(7, 13), "36,00");
    EXPECT_EQ(p.plan.GetCell(7, 14), "38,40");
}

TEST(PlanRun, RowCountsAfterTrimming) {
    struct Case {
        int depth, months;
        bool newMode;
        int rows;
    };
    // Trimming removes more than bonus lines. Six months drop all six lines and the bonus header,
    // 25 - 7 = 18. One month also drops the three premium rows, 20 - 5 = 15, and depth 12 loses
    // the same five, 29 - 5 = 24.
    const Case cases[] = {{3, 12, false, 23},
                          {3, 12, true, 25},
                          {3, 6, false, 18},
                          {3, 1, false, 15},
                          {12, 1, false, 24}};
    for (const Case& c : cases) {
        PlanRun p(c.depth, c.months, c.newMode);
        p.Run();
        EXPECT_EQ(p.plan.RowCount(), c.rows) << c.depth << "/" << c.months << "/" << c.newMode;
    }
}

TEST(PlanRun, OneMonthHasOnlyItsOwnRows) {
    PlanRun p(3, 1);
    p.Run();
    ASSERT_EQ(p.plan.RowCount(), 15);
    EXPECT_EQ(p.plan.GetCell(0, 11), "ОС");
    EXPECT_EQ(p.plan.GetCell(1, 11), "4,32");
    // The totals move up together with their labels to follow the discount row directly. The total
    // at row 12 survives although its own cell is empty, as do the empty structure rows checked at
    // the end.
    EXPECT_EQ(p.plan.GetCell(0, 12), "Всего 21%-ников");
    EXPECT_EQ(p.plan.GetCell(1, 12), "");
    EXPECT_EQ(p.plan.GetCell(1, 13), "-60,00");
    EXPECT_EQ(p.plan.GetCell(1, 14), "-41,95");
    EXPECT_EQ(p.plan.GetCell(1, kPartnerRegistrationsRow), "");
    EXPECT_EQ(p.plan.GetCell(1, LineCountRow(2)), "");
}

TEST(PlanRun, FewerMonthsThanLinesAndMoreMonthsThanLines) {
    PlanRun shallow(6, 3);
    shallow.Run();
    EXPECT_EQ(shallow.Row(LineCountRow(4)), (Row{"", "", ""}));
    EXPECT_EQ(shallow.Row(kStructureSizeRow), (Row{"2", "8", "22"}));

    PlanRun deep(3, 5);
    deep.Run();
    EXPECT_EQ(deep.calculation.State().GrowthMatrix[4][4], 32);  // line 5 exists below depth
    EXPECT_EQ(deep.Row(kPartnerRegistrationsRow), (Row{"", "8", "22", "52", "114"}));
}

TEST(PlanRun, ZeroRegistrationsStillFillEveryLine) {
    PlanRun p(3, 4);
    // Zero is a figure, not a missing value: a line that has started shows "0", while the months
    // before its start stay empty.
    p.settings.BaseValuesTable.SetCell(1, 0, "0");
    p.Run();
    EXPECT_EQ(p.Row(LineCountRow(1)), (Row{"0", "0", "0", "0"}));
    EXPECT_EQ(p.Row(LineCountRow(3)), (Row{"", "", "0", "0"}));
    EXPECT_EQ(p.Row(kStructureSizeRow), (Row{"0", "0", "0", "0"}));
}

TEST(PlanRun, EditsTakeEffectAndExtraBonusesChangeNothing) {
    PlanRun reference(3, 12);
    reference.Run();

    PlanRun extra(3, 12);
    // This text cannot be read as a number, so a run that tried to convert an extra bonus would
    // stop with an error instead of matching the reference.
    for (int r = 0; r < 4; ++r) extra.settings.ExtraBonusTable.SetCell(1, r, "не число");
    extra.Run();
    for (int r = 0; r < reference.plan.RowCount(); ++r) EXPECT_EQ(extra.Row(r), reference.Row(r));

    PlanRun start(3, 2);
    start.settings.BaseValuesTable.SetCell(1, 1, "25");
    start.Run();
    EXPECT_EQ(start.plan.GetCell(1, GroupTurnoverRow(3)), "50,00");
}

TEST(PlanRun, ZeroTurnoverGivesUnsignedZeroExpenses) {
    PlanRun p(3, 2);
    p.settings.BaseValuesTable.SetCell(1, 2, "0");
    p.Run();
    // The expenses are the second row from the end after trimming. Negating a floating-point zero
    // gives minus zero, which must not appear as "-0,00".
    EXPECT_EQ(p.plan.GetCell(1, p.plan.RowCount() - 2), "0,00");
}

TEST(PlanRun, QualifyingTurnoverRoundsHalvesToEven) {
    // One month reaching 6000 right away: Q is that month's turnover rounded.
    for (const auto& [turnover, q] : {std::pair{"6000,50", 6000}, std::pair{"6001,50", 6002}}) {
        PlanRun p(3, 2);
        p.settings.BaseValuesTable.SetCell(1, 1, "0");  // no group turnover
        p.settings.BaseValuesTable.SetCell(1, 2, turnover);
        p.Run();
        EXPECT_EQ(p.calculation.State().QualifiedGroupTurnover, q) << turnover;
    }
}

TEST(PlanRun, SecondRunStartsAfresh) {
    PlanRun p(3, 12);
    p.Run();
    // The rows are copied out before the second run because that run writes into the same table.
    // It starts from a trimmed table of 23 rows and has to bring back the full shape before
    // trimming again.
    const std::vector<Row> first = [&] {
        std::vector<Row> rows;
        rows.reserve(p.plan.RowCount());
        for (int r = 0; r < p.plan.RowCount(); ++r) rows.push_back(p.Row(r));
        return rows;
    }();
    p.Run();
    ASSERT_EQ(p.plan.RowCount(), static_cast<int>(first.size()));
    for (int r = 0; r < p.plan.RowCount(); ++r) EXPECT_EQ(p.Row(r), first[r]);
}

}  // namespace
}  // namespace miretan
