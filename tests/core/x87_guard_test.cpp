// SPDX-License-Identifier: GPL-3.0-or-later
// The run's figures do not depend on the x87 control word its thread was given: Windows starts
// programs and threads at 53-bit precision, and a caller may round otherwise. Plans whose
// figures need all 64 bits and every rounding to nearest come out the same under 53 bits and
// rounding down, and the caller's control word is back after the run.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "cli/plan_options.h"
#include "cli/scenario_commands.h"
#include "plan_fixture.h"
#include "platform/x87_control.h"
#include "scenario/goal_seek.h"
#include "scenario/plan_comparison.h"
#include "scenario/plan_measure.h"
#include "scenario/plan_runner.h"
#include "x87_thread.h"

namespace miretan {
namespace {

using testing::PlanRun;

constexpr uint16_t kPrecisionAndRounding = 0x0F00;
constexpr uint16_t k53BitsRoundingDown = 0x0200 | 0x0400;

// Plans (as the plan command's arguments) whose texts differ at 53 bits rounding down when the
// run does not set its own control word.
using Shape = std::vector<std::string>;

// Every cell text of the finished (or stopped) run, and its message.
std::string RunTexts(const Shape& shape) {
    PlanOptions options;
    if (ParsePlanOptions(shape, options)) return "bad arguments";
    PlanRun run(options.depth, options.months, options.newMode, options.motivation);
    ApplyCellEdits(options.cells, run.settings);
    std::string texts = run.RunExpectingFailure() + "\n";
    for (int row = 0; row < run.plan.RowCount(); ++row)
        for (int col = 0; col < run.plan.ColCount(); ++col)
            texts += run.plan.GetCell(col, row) + "\t";
    return texts;
}

// Runs under the given control word on a thread of its own, as a caller's thread would be.
std::string RunTextsUnder(uint16_t controlWord, const Shape& shape, uint16_t& wordAfter) {
    std::string texts;
    std::thread caller([&] {
        const uint16_t original = platform::ReadX87ControlWord();
        platform::WriteX87ControlWord(
            static_cast<uint16_t>((original & ~kPrecisionAndRounding) | controlWord));
        texts = RunTexts(shape);
        wordAfter = platform::ReadX87ControlWord() & kPrecisionAndRounding;
        platform::WriteX87ControlWord(original);
    });
    caller.join();
    return texts;
}

class X87Guard : public ::testing::TestWithParam<Shape> {};

TEST_P(X87Guard, TheRunIsTheSameAt53BitsRoundingDown) {
    const std::string expected = RunTexts(GetParam());
    uint16_t wordAfter = 0;
    EXPECT_EQ(RunTextsUnder(k53BitsRoundingDown, GetParam(), wordAfter), expected);
    EXPECT_EQ(wordAfter, k53BitsRoundingDown) << "the caller's control word is restored";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, X87Guard,
    ::testing::Values(Shape{"--depth", "11", "--cell", "base:1:2=100", "--cell", "base:1:1=999,99"},
                      Shape{"--depth", "4", "--cell", "base:1:1=1", "--cell", "base:1:0=1",
                            "--cell", "base:1:2=199,00"},
                      Shape{"--depth", "8", "--months", "8", "--cell", "base:1:1=0", "--cell",
                            "base:1:2=5999,50", "--cell", "base:1:0=1"},
                      Shape{"--depth", "12", "--new", "--cell", "leader:1:2=7,5", "--cell",
                            "base:1:2=0,1"}));

// Everything computed from a run's texts, as the window, the report and the plan command show
// it: the figures read back and their running sum, the summary's rate, a comparison's totals
// and differences, a goal seek's measure.
std::string FigureTexts(const Shape& shape) {
    PlanOptions options;
    if (ParsePlanOptions(shape, options)) return "bad arguments";
    const Scenario scenario = EffectiveScenario(options);
    PlanRunner runner(scenario);
    std::string texts = runner.Run() ? "" : runner.Error() + "\n";
    const PlanFigures figures = runner.Figures();
    for (const auto& row : figures.rows)
        for (const MoneyFigure& figure : row) texts += figure.text + "\t";
    for (const MoneyFigure& figure : figures.cumulativeIncome) texts += figure.text + "\t";
    const PlanSummary summary = SummarizePlan(figures);
    texts += "\nrate " + summary.effectiveRate + " total " + summary.totalIncome + "\n";

    Scenario other = scenario;
    other.newMode = !other.newMode;
    texts += ComparisonJson(ComparePlans(scenario, "A", other, "B")) + "\n";

    const std::string month = std::to_string(figures.completedMonths);
    const auto goal = ParseGoal("income:" + month + ">=" + summary.lastIncome);
    if (!goal || figures.completedMonths == 0) return texts + "no goal";
    const GoalSeekResult seek = SeekGoal(scenario, *goal, Lever::StartSum, {0, 20000}, 2, 200);
    texts += "seek " + std::to_string(seek.value.value_or(-1)) + " " + std::to_string(seek.exact) +
             " " + MeasureText(Measure{Measure::Kind::Total, 0}, figures);
    return texts;
}

class X87GuardFigures : public ::testing::TestWithParam<Shape> {};

// On a thread that starts at 53 bits (every thread on Windows), the figures read from the run's
// texts are those of the main thread at 64 bits.
TEST_P(X87GuardFigures, FiguresFromTheRunAreTheSameOnAThreadAt53Bits) {
    const std::string expected = FigureTexts(GetParam());
    std::string texts;
    const uint16_t started = testing::RunOnThreadAt53Bits([&] { texts = FigureTexts(GetParam()); });
    EXPECT_EQ(texts, expected) << "the thread started at control word " << std::hex << started;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, X87GuardFigures,
    ::testing::Values(
        // The effective rate is -5,63 at 64 bits and -5,62 at 53.
        Shape{"--depth", "3", "--months", "5", "--motivation", "12,5", "--cell", "base:1:1=0,1",
              "--cell", "base:1:2=0,1", "--cell", "base:1:0=1"},
        Shape{"--depth", "4", "--cell", "base:1:1=1", "--cell", "base:1:0=1", "--cell",
              "base:1:2=199,00"},
        Shape{"--depth", "12", "--new", "--cell", "leader:1:2=7,5", "--cell", "base:1:2=0,1"},
        // Large amounts in the comparison's totals and differences.
        Shape{"--depth", "5", "--cell", "base:1:2=123456789012,37", "--cell",
              "base:1:1=9876543210987,65"}));

// Figures whose effective rate rounds to the other cent at 53 bits.
TEST(X87GuardFigures, TheRateIsTheSameOnAThreadAt53Bits) {
    PlanFigures figures;
    figures.months = figures.completedMonths = 1;
    for (auto& row : figures.rows) row.push_back({"0,00", 0});
    figures.rows[static_cast<int>(MoneyRow::Income)][0] = {"3615,18", ParseDecimal("3615,18")};
    figures.personalGroupTurnover.push_back({"1200,00", ParseDecimal("1200,00")});
    figures.cumulativeIncome.push_back(figures.At(MoneyRow::Income, 1));
    const auto texts = [&figures] { return SummarizePlan(figures).effectiveRate; };
    EXPECT_EQ(texts(), "301,27");
    std::string onThread;
    testing::RunOnThreadAt53Bits([&] { onThread = texts(); });
    EXPECT_EQ(onThread, texts());
}

TEST(X87Guard, SetsFullPrecisionAndRoundingToNearestAndRestoresTheCaller) {
    const uint16_t original = platform::ReadX87ControlWord();
    platform::WriteX87ControlWord(
        static_cast<uint16_t>((original & ~kPrecisionAndRounding) | k53BitsRoundingDown));
    {
        const platform::X87PrecisionGuard guard;
        EXPECT_EQ(platform::ReadX87ControlWord() & kPrecisionAndRounding, 0x0300);
        // The exception masks stay the caller's.
        EXPECT_EQ(platform::ReadX87ControlWord() & ~kPrecisionAndRounding,
                  original & ~kPrecisionAndRounding);
    }
    EXPECT_EQ(platform::ReadX87ControlWord() & kPrecisionAndRounding, k53BitsRoundingDown);
    platform::WriteX87ControlWord(original);
}

}  // namespace
}  // namespace miretan
