// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario/goal_seek.h"
#include "scenario/plan_runner.h"

namespace miretan {
namespace {

struct SeekCase {
    const char* name;
    Lever lever;
    const char* goal;
    GoalSeekRange range;
    int months;
    bool notMonotone;  // some value above the least does not reach the goal
};

// Every value of the range run in order: what the goal seek must answer, found the slow way.
struct BruteForce {
    std::optional<long long> least;
    bool notMonotone = false;
};

BruteForce Scan(const Scenario& base, const Goal& goal, Lever lever, GoalSeekRange range) {
    BruteForce result;
    PlanRunner runner(base);
    for (long long v = range.low; v <= range.high; ++v) {
        SetLever(runner.Edit(), lever, v);
        const bool reached = runner.Run() && Reaches(goal, runner.Figures());
        if (reached && !result.least) result.least = v;
        if (!reached && result.least) result.notMonotone = true;
    }
    return result;
}

class GoalSeekAgainstScan : public ::testing::TestWithParam<SeekCase> {};

TEST_P(GoalSeekAgainstScan, GivesTheLeastValueOfTheScan) {
    const SeekCase& c = GetParam();
    Scenario base = DefaultScenario();
    base.months = c.months;
    const auto goal = ParseGoal(c.goal);
    ASSERT_TRUE(goal);
    const BruteForce expected = Scan(base, *goal, c.lever, c.range);
    EXPECT_EQ(expected.notMonotone, c.notMonotone);
    for (const int threads : {1, 8}) {
        const GoalSeekResult result = SeekGoal(base, *goal, c.lever, c.range, threads);
        EXPECT_TRUE(result.exact);
        EXPECT_EQ(result.value, expected.least) << threads << " threads";
    }
}

// Default settings. In six months the income falls from turnover 30,00 (941,57) to 35,00
// (682,87) and from 110,00 to 115,00, where the discount and the premiums change their step;
// registrations from 27 on make a structure whose income overflows to negative figures.
INSTANTIATE_TEST_SUITE_P(
    DefaultSettings, GoalSeekAgainstScan,
    ::testing::Values(
        SeekCase{"registrations", Lever::Registrations, "income:12>=20000", {0, 100}, 12, true},
        SeekCase{
            "registrations_overflow", Lever::Registrations, "income:6>=20000000", {0, 30}, 6, true},
        SeekCase{
            "registrations_not_reached", Lever::Registrations, "income:6>=1e15", {0, 30}, 6, false},
        SeekCase{"break_even", Lever::Registrations, "break-even<=2", {0, 40}, 12, true},
        SeekCase{"turnover_gap", Lever::Turnover, "income:6>=900", {0, 10000}, 6, true},
        SeekCase{"turnover_high_gap", Lever::Turnover, "income:6>=1600", {0, 12000}, 6, true},
        SeekCase{"turnover_not_reached", Lever::Turnover, "income:6>=5000", {0, 8000}, 6, false},
        SeekCase{"start_sum", Lever::StartSum, "income:1>=-30", {0, 5000}, 3, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GoalSeek, AWideRangeSaysItsAnswerIsTheLeastFound) {
    Scenario base = DefaultScenario();
    base.months = 6;
    const Goal goal = *ParseGoal("income:6>=900");
    const GoalSeekResult result = SeekGoal(base, goal, Lever::Turnover, {0, 10000}, 8, 1000);
    ASSERT_TRUE(result.value);
    EXPECT_FALSE(result.exact);
    // Still a value that reaches, and no smaller than the least.
    PlanRunner runner(base);
    SetLever(runner.Edit(), Lever::Turnover, *result.value);
    EXPECT_TRUE(runner.Run() && Reaches(goal, runner.Figures()));
    const GoalSeekResult least = SeekGoal(base, goal, Lever::Turnover, {0, 10000}, 8);
    EXPECT_GE(*result.value, *least.value);
}

TEST(GoalSeek, ARunThatStopsDoesNotReach) {
    Scenario base = DefaultScenario();
    // Moved in whole: GCC 12 at -O3 takes copying a literal over the inlined default text for
    // an overlapping copy (-Wrestrict).
    base.motivation = std::string("x");  // every run stops
    const GoalSeekResult result =
        SeekGoal(base, *ParseGoal("income:12>=-1e9"), Lever::Registrations, {0, 5}, 1);
    EXPECT_FALSE(result.value);
    EXPECT_TRUE(result.exact);
    EXPECT_EQ(result.runs, 6);
    EXPECT_EQ(result.stoppedRuns, 6);
    EXPECT_EQ(result.firstStoppedValue, 0);
    EXPECT_EQ(result.firstStopMessage, "'x' is not a valid floating point value.");
}

// The stopped runs are counted, and the least value that stopped is named with its message,
// whichever thread ran it and whether it was run on the grid, in the bisection or cent by cent.
TEST(GoalSeek, CountsTheStoppedRunsAndNamesTheLeast) {
    struct Case {
        Lever lever;
        GoalSeekRange range;
        const char* motivation;
    };
    // Registrations from some value between 25 and 35 overflow; a motivation of "x" stops all.
    const Case cases[] = {{Lever::Registrations, {25, 35}, "28,6"},
                          {Lever::Turnover, {0, 3000}, "x"},
                          {Lever::Registrations, {0, 3}, "x"}};
    const Goal goal = *ParseGoal("income:12>=1e30");  // never reached
    for (const Case& c : cases) {
        Scenario base = DefaultScenario();
        base.motivation = std::string(c.motivation);
        PlanRunner runner(base);
        long long stopped = 0;
        std::optional<long long> least;
        std::string message;
        for (long long v = c.range.low; v <= c.range.high; ++v) {
            SetLever(runner.Edit(), c.lever, v);
            if (runner.Run()) continue;
            ++stopped;
            if (!least) {
                least = v;
                message = runner.Error();
            }
        }
        ASSERT_TRUE(least);
        for (const int threads : {1, 8}) {
            const GoalSeekResult result = SeekGoal(base, goal, c.lever, c.range, threads);
            EXPECT_FALSE(result.value);
            const long long values = c.range.high - c.range.low + 1;
            if (!LeverIsAmount(c.lever)) {  // every value run once
                EXPECT_EQ(result.runs, values);
                EXPECT_EQ(result.stoppedRuns, stopped);
            }
            // Amounts run some cents twice (on the grid and then cent by cent).
            EXPECT_EQ(result.stoppedRuns == result.runs, stopped == values);
            EXPECT_EQ(result.firstStoppedValue, *least);
            EXPECT_EQ(result.firstStopMessage, message);
        }
    }
}

}  // namespace
}  // namespace miretan
