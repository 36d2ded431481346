// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The money figures of a plan table as the run left it, read back from its texts: charts,
// reports, comparisons, goal seeks and sweeps use these and never compute a plan themselves.
//
// A completed run's table is trimmed, a stopped run's is not; in both the last three rows are
// "Всего 21%-ников", "Расходы" and "Общий доход лидера", and a month is complete when its income
// is written (it is the month's last write). Money rows removed by the trimming were empty.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/cell_table.h"
#include "model/numeric_text.h"

namespace miretan {

// The rows a chart stacks, then the expenses and the income, in the table's order.
enum class MoneyRow {
    Motivation,
    Discount,
    StartPremium,
    GroupPremium,
    DepthPremium,
    LeaderBonus,
    Expenses,
    Income,
};
inline constexpr int kMoneyRowCount = 8;

// The row's label as the plan table writes it ("Мотивация", "ОС", …, "Общий доход лидера").
const char* MoneyRowLabel(MoneyRow row);

struct MoneyFigure {
    std::string text;    // exactly as the table shows it; empty where the month has no figure
    Extended value = 0;  // the text read as a decimal; 0 where it is empty
};

struct PlanFigures {
    int months = 0;           // the layout's month count
    int completedMonths = 0;  // months 1..completedMonths have their income written
    // [row][month - 1] for months 1..completedMonths.
    std::array<std::vector<MoneyFigure>, kMoneyRowCount> rows;
    std::vector<MoneyFigure> personalGroupTurnover;  // "Лично-групповой оборот"
    // The running sum of the income up to each completed month, formatted as the table formats
    // amounts; its sign is that of the text, so a sum that is 0 at the cents counts as 0.
    std::vector<MoneyFigure> cumulativeIncome;
    std::optional<int> breakEvenMonth;  // first month whose cumulative income is 0 or more

    const MoneyFigure& At(MoneyRow row, int month) const {
        return rows[static_cast<int>(row)][month - 1];
    }
};

// How much of a table a reader needs. Goal seeks and sweeps read one plan per value, and most
// of them look at the income alone, so they read no more than their measure needs.
enum class FigureSet {
    All,            // every field: charts, reports, comparisons, the summary
    RunningIncome,  // completedMonths, the income row, cumulativeIncome and breakEvenMonth
    Income,         // completedMonths and the income row
};

// Reads the figures of a plan table laid out for `depth`; a text the run wrote always reads.
// Fields outside `set` stay empty; those inside are the same as with FigureSet::All.
PlanFigures ReadPlanFigures(const CellTable& plan, int depth, FigureSet set = FigureSet::All);

// The income text of `month` as ReadPlanFigures gives it, At(MoneyRow::Income, month).text,
// where months 1..month are complete; else empty. The table's own text, not read as a decimal:
// a sweep of income:M shows this one cell of each plan.
const std::string& CompletedIncomeText(const CellTable& plan, int month);

// From figures of FigureSet::Income, the last running sum's text and the break-even month as
// FigureSet::RunningIncome gives them (cumulativeIncome.back().text, empty without a completed
// month; breakEvenMonth), formatting no more running sums than each needs: the total one, the
// break-even those up to its month.
std::string TotalIncomeText(const PlanFigures& figures);
std::optional<int> BreakEvenMonth(const PlanFigures& figures);

// The summary shown under the chart, in the report and by the plan command. Each text is
// formatted as the table formats amounts; empty where there is nothing to say (no completed
// month, or a last month without turnover for the rate).
struct PlanSummary {
    std::optional<int> breakEvenMonth;
    int completedMonths = 0;
    std::string totalIncome;    // the income summed over the completed months
    std::string lastIncome;     // the last completed month's income
    std::string effectiveRate;  // lastIncome as a percent of that month's personal-group turnover
};

PlanSummary SummarizePlan(const PlanFigures& figures);  // figures of FigureSet::All

// «Окупаемость: 4-й месяц», or that it is not reached within the months shown.
std::string BreakEvenCaption(const PlanSummary& summary);

}  // namespace miretan
