// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/plan_measure.h"

#include <charconv>

#include "model/errors.h"
#include "platform/x87_control.h"

namespace miretan {

namespace {

// Turns the short texts that name a measure or a goal into small values, then answers them from a
// run's figures. A text goes in through ParseMeasure or ParseGoal, FiguresFor tells how much of
// the run has to be read, and MeasureText or Reaches gives the answer. Months in both notations
// pass through one strict parser that must use up the whole text, so "12x", an empty text and a
// month out of range all give nullopt.
std::optional<int> Month(std::string_view text) {
    int month = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), month);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    if (month < kMinMonths || month > kMaxMonths) return {};
    return month;
}

std::string BreakEvenText(std::optional<int> month) {
    return month ? std::to_string(*month) : "нет";
}

}  // namespace

std::optional<Measure> ParseMeasure(std::string_view text) {
    if (text == "break-even") return Measure{Measure::Kind::BreakEven, 0};
    if (text == "total") return Measure{Measure::Kind::Total, 0};
    if (text.rfind("income:", 0) != 0) return std::nullopt;
    // "income:" is 7 characters, so "income:3" leaves "3" for Month, while "income:" alone leaves
    // an empty text and is refused.
    const auto month = Month(text.substr(7));
    if (!month) return std::nullopt;
    return Measure{Measure::Kind::Income, *month};
}

std::string MeasureText(const Measure& measure, const PlanFigures& figures) {
    switch (measure.kind) {
        case Measure::Kind::Income:
            // A run may have stopped before this month, so the check comes before At is asked for
            // it.
            if (measure.month > figures.completedMonths) return "";
            return figures.At(MoneyRow::Income, measure.month).text;
        case Measure::Kind::BreakEven:
            return BreakEvenText(figures.breakEvenMonth);
        case Measure::Kind::Total:
            break;
    }
    // The summary's total: the running sum at the last completed month.
    return figures.cumulativeIncome.empty() ? "" : figures.cumulativeIncome.back().text;
}

std::string MeasureText(const Measure& measure, const CellTable& plan, int depth) {
    if (measure.kind == Measure::Kind::Income) return CompletedIncomeText(plan, measure.month);
    const PlanFigures income = ReadPlanFigures(plan, depth, FigureSet::Income);
    return measure.kind == Measure::Kind::BreakEven ? BreakEvenText(BreakEvenMonth(income))
                                                    : TotalIncomeText(income);
}

// MeasureText takes the break-even from breakEvenMonth and the total from cumulativeIncome, so
// both kinds ask for RunningIncome; an income measure looks at one month's text.
FigureSet FiguresFor(const Measure& measure) {
    return measure.kind == Measure::Kind::Income ? FigureSet::Income : FigureSet::RunningIncome;
}

std::optional<Goal> ParseGoal(std::string_view text) {
    if (text.rfind("break-even<=", 0) == 0) {
        const auto month = Month(text.substr(12));
        if (!month) return std::nullopt;
        return BreakEvenGoal(*month);
    }
    if (text.rfind("income:", 0) != 0) return std::nullopt;
    const size_t at = text.find(">=");
    if (at == std::string_view::npos) return std::nullopt;
    // In "income:3>=1500,5" the sign is found at 8, so the month is the one character from 7 and
    // the amount starts at 10.
    const auto month = Month(text.substr(7, at - 7));
    if (!month) return std::nullopt;
    return IncomeGoal(*month, text.substr(at + 2));
}

Goal BreakEvenGoal(int month) { return Goal{Goal::Kind::BreakEvenBy, month, 0}; }

std::optional<Goal> IncomeGoal(int month, std::string_view amount) {
    std::string threshold(amount);
    for (char& c : threshold)
        if (c == '.') c = ',';
    // An empty amount or one with a space or tab is refused here, before it gets to ParseDecimal.
    if (threshold.empty() || threshold.find_first_of(" \t") != std::string::npos)
        return std::nullopt;
    try {
        // Read as the run reads its figures, so the comparison in Reaches is of like with like.
        const platform::X87PrecisionGuard fullPrecision;
        // The guard has to be alive while ParseDecimal runs; it ends with the try block.
        return Goal{Goal::Kind::IncomeAtLeast, month, ParseDecimal(threshold)};
    } catch (const std::runtime_error&) {  // not a decimal, or beyond the extended range
        return std::nullopt;
    }
}

bool Reaches(const Goal& goal, const PlanFigures& figures) {
    if (goal.kind == Goal::Kind::BreakEvenBy)
        return figures.breakEvenMonth && *figures.breakEvenMonth <= goal.month;
    if (goal.month > figures.completedMonths) return false;
    const MoneyFigure& income = figures.At(MoneyRow::Income, goal.month);
    // An empty cell does not count as 0 here: it fails even a threshold of 0. An income equal to
    // the threshold reaches the goal.
    return !income.text.empty() && income.value >= goal.threshold;
}

FigureSet FiguresFor(const Goal& goal) {
    return goal.kind == Goal::Kind::IncomeAtLeast ? FigureSet::Income : FigureSet::RunningIncome;
}

}  // namespace miretan
