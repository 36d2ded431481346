// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What goal seeks aim at and sweeps tabulate, read from a run's figures (never computed anew).

#include <optional>
#include <string>
#include <string_view>

#include "calc/plan_figures.h"
#include "calc/run_defaults.h"

namespace miretan {

// "income:M" (the «Общий доход лидера» of month M), "break-even", "total" (the income summed
// over the completed months).
struct Measure {
    enum class Kind { Income, BreakEven, Total } kind = Kind::Income;
    int month = 12;  // Income only: 1..12
};
std::optional<Measure> ParseMeasure(std::string_view text);

// The measure of a completed run as a table cell: the income's text as the plan table shows it
// ("" where month M is not in the plan); the break-even month, or «нет» when it is not reached
// within the months; the total formatted as the table formats amounts.
std::string MeasureText(const Measure& measure, const PlanFigures& figures);
// The same text straight from a run's plan table, laid out for `depth`, reading no
// more than the measure needs: for income:M the one cell, no decimal read; for the others the
// income row, with the running sums formatted only as far as the measure needs them.
std::string MeasureText(const Measure& measure, const CellTable& plan, int depth);
// The least of a run's figures that MeasureText needs for the measure.
FigureSet FiguresFor(const Measure& measure);

// "income:M>=X" (income of month M at least X, X with a comma or a point) or "break-even<=M".
struct Goal {
    enum class Kind { IncomeAtLeast, BreakEvenBy } kind = Kind::IncomeAtLeast;
    int month = kMaxMonths;
    Extended threshold = 0;  // IncomeAtLeast: X as the decimal it reads as
};
std::optional<Goal> ParseGoal(std::string_view text);

// «Общий доход лидера» in `month` at least `amount` (a decimal with a comma or a point), or
// nullopt when the amount is not one; break-even by `month`.
std::optional<Goal> IncomeGoal(int month, std::string_view amount);
Goal BreakEvenGoal(int month);

// Whether a completed run's figures reach the goal; month M must be one of its months.
bool Reaches(const Goal& goal, const PlanFigures& figures);
// The least of a run's figures that Reaches needs for the goal.
FigureSet FiguresFor(const Goal& goal);

}  // namespace miretan
