// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two plans side by side: each scenario is run (PlanCalculation, nothing computed anew), and per
// money row and month the comparison shows A, B and B − A, the totals and both break-even months.
//
// B − A: a month that both runs completed has a difference in every money row, an empty cell
// counting as no money (0): "" − "12,00" is "-12,00", and equal figures give "0,00". B − A is
// empty only where both cells are empty (the row has nothing that month in either plan) or the
// month is missing from one of the plans (fewer months, or a run that stopped before it).
// The totals are sums over the months that both runs completed, so that B − A of the totals is
// the total of B − A.

#include <optional>
#include <string>

#include "calc/plan_figures.h"
#include "model/cell_table.h"
#include "scenario/scenario.h"

namespace miretan {

struct ComparedPlan {
    std::string name;   // as the caller calls it (the file's name)
    std::string error;  // the message the run stopped on; "" when it completed
    PlanFigures figures;
};

struct PlanComparison {
    ComparedPlan a;
    ComparedPlan b;
    int months = 0;        // the wider plan's month count: the columns of the table
    int commonMonths = 0;  // months both runs completed: what the totals sum
};

PlanComparison ComparePlans(const Scenario& a, const std::string& nameA, const Scenario& b,
                            const std::string& nameB);

// The comparison as a table: a header row («Показатель», «План», months 1..N, «Итого»), then per
// money row three rows (A, B, B − A), then «Окупаемость» for A and B (the month, or «нет») in the
// first month's column, as the plan command prints it.
CellTable ComparisonTable(const PlanComparison& comparison);

// The same table without the two «Окупаемость» rows, for a view that shows them apart from the
// months.
CellTable ComparisonMoneyTable(const PlanComparison& comparison);

// A plan's break-even month as the tables show it: the month, or «нет».
std::string BreakEvenText(const ComparedPlan& plan);

// The same figures as JSON: {"a": {...}, "b": {...}, "commonMonths": n, "rows": [...]}.
std::string ComparisonJson(const PlanComparison& comparison);

// B − A of one month's texts as the table shows it (see above); nullopt where it is empty.
std::optional<std::string> Difference(const std::string& a, const std::string& b);

}  // namespace miretan
