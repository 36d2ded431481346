// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a plan table back into its money figures, for everything that shows or compares plans.

#include "calc/plan_figures.h"

#include <cmath>

#include "calc/plan_layout.h"
#include "platform/x87_control.h"

namespace miretan {

namespace {

constexpr std::array<const char*, kMoneyRowCount> kLabels = {
    "Мотивация",      "ОС",      "Стартовая премия",   "Групповая премия", "Премия за глубину",
    "Бонусы МИРЕТАН", "Расходы", "Общий доход лидера",
};

MoneyFigure Figure(const std::string& text) {
    MoneyFigure figure{text, 0};
    if (!text.empty()) figure.value = ParseDecimal(text);
    return figure;
}

// "Общий доход лидера", the last row of a trimmed or stopped table alike.
int IncomeRowIndex(const CellTable& plan) { return plan.RowCount() - 1; }

// The table row of a money row, or -1 when the trimming removed it (it was empty every month).
int RowIndex(const CellTable& plan, int depth, MoneyRow row) {
    const int totals = plan.RowCount() - 3;  // "Всего 21%-ников"
    switch (row) {
        case MoneyRow::Expenses:
            return totals + 1;
        case MoneyRow::Income:
            return IncomeRowIndex(plan);
        default: {
            const int index = MotivationRow(depth) + static_cast<int>(row);
            return index < totals ? index : -1;
        }
    }
}

// A derived figure; one that left the extended range (only absurd settings get there) has no text.
std::string DerivedText(Extended value) { return std::isfinite(value) ? FormatDecimal(value) : ""; }

MoneyFigure Derived(Extended value) { return Figure(DerivedText(value)); }

// A running sum that is 0 or more at the cents: its text has no minus sign.
bool BreaksEven(const std::string& cumulative) {
    return !cumulative.empty() && cumulative.front() != '-';
}

}  // namespace

const char* MoneyRowLabel(MoneyRow row) { return kLabels[static_cast<int>(row)]; }

PlanFigures ReadPlanFigures(const CellTable& plan, int depth, FigureSet set) {
    // The texts are read and summed as the run computes: 64 bits on any thread.
    const platform::X87PrecisionGuard fullPrecision;
    PlanFigures figures;
    figures.months = plan.ColCount() - 1;
    const int incomeRow = RowIndex(plan, depth, MoneyRow::Income);
    while (figures.completedMonths < figures.months &&
           !plan.GetCell(figures.completedMonths + 1, incomeRow).empty())
        ++figures.completedMonths;

    for (int r = 0; r < kMoneyRowCount; ++r) {
        if (set != FigureSet::All && r != static_cast<int>(MoneyRow::Income)) continue;
        const int index = RowIndex(plan, depth, static_cast<MoneyRow>(r));
        figures.rows[r].reserve(figures.completedMonths);
        for (int month = 1; month <= figures.completedMonths; ++month)
            figures.rows[r].push_back(index < 0 ? MoneyFigure{}
                                                : Figure(plan.GetCell(month, index)));
    }
    if (set == FigureSet::Income) return figures;
    Extended sum = 0;
    for (int month = 1; month <= figures.completedMonths; ++month) {
        if (set == FigureSet::All)
            figures.personalGroupTurnover.push_back(
                Figure(plan.GetCell(month, PersonalGroupTurnoverRow(depth))));
        sum += figures.At(MoneyRow::Income, month).value;
        MoneyFigure cumulative = Derived(sum);
        if (!figures.breakEvenMonth && BreaksEven(cumulative.text)) figures.breakEvenMonth = month;
        figures.cumulativeIncome.push_back(std::move(cumulative));
    }
    return figures;
}

std::string TotalIncomeText(const PlanFigures& figures) {
    const platform::X87PrecisionGuard fullPrecision;
    if (figures.completedMonths == 0) return "";
    Extended sum = 0;
    for (int month = 1; month <= figures.completedMonths; ++month)
        sum += figures.At(MoneyRow::Income, month).value;
    return DerivedText(sum);
}

std::optional<int> BreakEvenMonth(const PlanFigures& figures) {
    const platform::X87PrecisionGuard fullPrecision;
    Extended sum = 0;
    for (int month = 1; month <= figures.completedMonths; ++month) {
        sum += figures.At(MoneyRow::Income, month).value;
        if (BreaksEven(DerivedText(sum))) return month;
    }
    return std::nullopt;
}

const std::string& CompletedIncomeText(const CellTable& plan, int month) {
    static const std::string kNoFigure;
    // Months beyond the count may still hold the texts of an earlier, longer layout.
    if (month < 1 || month > plan.ColCount() - 1) return kNoFigure;
    const int incomeRow = IncomeRowIndex(plan);
    for (int earlier = 1; earlier < month; ++earlier)
        if (plan.GetCell(earlier, incomeRow).empty()) return kNoFigure;
    return plan.GetCell(month, incomeRow);
}

PlanSummary SummarizePlan(const PlanFigures& figures) {
    const platform::X87PrecisionGuard fullPrecision;
    PlanSummary summary;
    summary.breakEvenMonth = figures.breakEvenMonth;
    summary.completedMonths = figures.completedMonths;
    const int last = figures.completedMonths;
    if (last == 0) return summary;
    summary.totalIncome = figures.cumulativeIncome.back().text;
    const MoneyFigure& income = figures.At(MoneyRow::Income, last);
    summary.lastIncome = income.text;
    const Extended turnover = figures.personalGroupTurnover.back().value;
    if (turnover != 0) summary.effectiveRate = Derived(income.value / turnover * 100).text;
    return summary;
}

std::string BreakEvenCaption(const PlanSummary& summary) {
    if (summary.breakEvenMonth)
        return "Окупаемость: " + std::to_string(*summary.breakEvenMonth) + "-й месяц";
    return "Окупаемость: не достигнута за " + std::to_string(summary.completedMonths) + " мес.";
}

}  // namespace miretan
