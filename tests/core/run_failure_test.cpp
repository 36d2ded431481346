// SPDX-License-Identifier: GPL-3.0-or-later
// A run stops at the first text it cannot read or the first figure that leaves its range; the
// cells written before stay, nothing after is written, and the table is not trimmed.

#include <gtest/gtest.h>

#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;

TEST(RunFailure, FractionalRegistrationsStopAfterTheVerbatimCopies) {
    PlanRun p(3, 12);
    // The registrations text is copied to three rows of month 1 before anything needs it as an
    // integer, so those cells keep 2,5 while the group turnover, the first figure computed from
    // it, stays empty.
    p.settings.BaseValuesTable.SetCell(1, 0, "2,5");
    EXPECT_EQ(p.RunExpectingFailure(), "'2,5' is not a valid integer value");
    EXPECT_EQ(p.plan.GetCell(1, kPersonalRegistrationsRow), "2,5");
    EXPECT_EQ(p.plan.GetCell(1, kStructureSizeRow), "2,5");
    EXPECT_EQ(p.plan.GetCell(1, LineCountRow(1)), "2,5");
    EXPECT_EQ(p.plan.GetCell(1, GroupTurnoverRow(3)), "");
    EXPECT_EQ(p.plan.RowCount(), 31);  // untrimmed
}

// The two rows bracket the point where a run stops: the first must have been written and the
// second must not. The start amount is first needed for the group turnover, and the monthly fee
// after it, for the personal group turnover. A trailing blank is enough to make "2 " unreadable.
TEST(RunFailure, EachBaseValueStopsAtItsFirstRead) {
    struct Case {
        int row;
        const char* text;
        std::string message;
        int lastWrittenRow;  // of month 1
        int firstEmptyRow;
    };
    const Case cases[] = {
        {0, "2 ", "'2 ' is not a valid integer value", LineCountRow(1), GroupTurnoverRow(3)},
        {1, "24.00", "'24.00' is not a valid floating point value", LineCountRow(1),
         GroupTurnoverRow(3)},
        {2, "шестьдесят", "'шестьдесят' is not a valid floating point value", GroupTurnoverRow(3),
         PersonalGroupTurnoverRow(3)},
    };
    for (const Case& c : cases) {
        PlanRun p(3, 12);
        p.settings.BaseValuesTable.SetCell(1, c.row, c.text);
        EXPECT_EQ(p.RunExpectingFailure(), c.message);
        EXPECT_NE(p.plan.GetCell(1, c.lastWrittenRow), "") << c.text;
        EXPECT_EQ(p.plan.GetCell(1, c.firstEmptyRow), "") << c.text;
    }
}

TEST(RunFailure, EmptyMotivationStopsAfterTheTurnovers) {
    // The motivation percent is first read after the turnovers, so 2 * 24 = 48,00 and 48 + 60 =
    // 108,00 are already in the table.
    PlanRun p(3, 12, false, "");
    EXPECT_EQ(p.RunExpectingFailure(), "'' is not a valid floating point value");
    EXPECT_EQ(p.plan.GetCell(1, GroupTurnoverRow(3)), "48,00");
    EXPECT_EQ(p.plan.GetCell(1, PersonalGroupTurnoverRow(3)), "108,00");
    EXPECT_EQ(p.plan.GetCell(1, MotivationRow(3)), "");
}

TEST(RunFailure, CountsThatLeaveThirtyTwoBitsStopTheRun) {
    struct Case {
        const char* registrations;
        bool newMode;
    };
    for (const Case c : {Case{"6", false}, Case{"5", true}, Case{"2147483647", false}}) {
        PlanRun p(3, 12, c.newMode);
        p.settings.BaseValuesTable.SetCell(1, 0, c.registrations);
        EXPECT_EQ(p.RunExpectingFailure(), "Integer overflow") << c.registrations;
        EXPECT_EQ(p.plan.GetCell(1, kPersonalRegistrationsRow), c.registrations);
        EXPECT_EQ(p.plan.RowCount(), 31);
    }
    PlanRun fits(3, 12);
    // Four registrations stay well inside the range over twelve months, as 4^12 is 16777216.
    fits.settings.BaseValuesTable.SetCell(1, 0, "4");
    EXPECT_EQ(fits.RunExpectingFailure(), "");
}

TEST(RunFailure, ExtendedRangeAndRoundingFailures) {
    struct Case {
        int row;
        const char* text;
        const char* message;
    };
    // The first product, 2E4931 * 28,6, is beyond the largest extended value of about 1,19E4932.
    // In the second case the figures are still finite but rounding to an integer fails. In the
    // third, 3000000048 rounds without trouble and then does not fit 32 bits.
    const Case cases[] = {
        {1, "1E4931", "Floating point overflow"},           // motivation of month 1
        {1, "1E4930", "Invalid floating point operation"},  // Q far beyond any integer
        {2, "3000000000", "Integer overflow"},              // Q beyond 32 bits
    };
    for (const Case& c : cases) {
        PlanRun p(3, 12);
        p.settings.BaseValuesTable.SetCell(1, c.row, c.text);
        EXPECT_EQ(p.RunExpectingFailure(), c.message) << c.text;
    }
}

// The same table and calculation are used again, so the cells and untrimmed rows left by the
// stopped run must not leak into the next. The expected figures are those of a run on fresh
// tables.
TEST(RunFailure, TheNextRunAfterAFixIsComplete) {
    PlanRun p(3, 12);
    p.settings.BaseValuesTable.SetCell(1, 0, "2,5");
    EXPECT_NE(p.RunExpectingFailure(), "");
    p.settings.BaseValuesTable.SetCell(1, 0, "2");
    EXPECT_EQ(p.RunExpectingFailure(), "");
    EXPECT_EQ(p.plan.RowCount(), 23);
    EXPECT_EQ(p.plan.GetCell(7, 22), "2077,85");
}

}  // namespace
}  // namespace miretan
