// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a run, each writing one kind of row of a month. RunCalculation calls them in the
// order the plan defines; every step reads back the texts the steps before it wrote.

#include <cstdint>

#include "calc/run_context.h"

namespace miretan {

// Registrations, line counts, growth matrix, structure size and partner registrations.
void WriteStructureMonthOne(RunContext& run);
void WriteStructureMonth(RunContext& run, int month);
// The diagonal of the growth matrix: every line's structures of the month it was reached.
int32_t GrowthDiagonalSum(const RunState& state, int month);
// A figure of the growth matrix as a term: a value the run keeps, which no cell shows.
IntTerm GrowthLeaf(const RunContext& run, int line, int month);
inline IntTerm GrowthTerm(const RunContext& run, int line, int month) {
    if (run.Explaining()) [[unlikely]]
        return GrowthLeaf(run, line, month);
    return {run.State().GrowthMatrix[line - 1][month - 1], -1};
}

// Turnovers and motivation.
void WriteGroupTurnover(RunContext& run, int month);
void WritePartnersTurnover(RunContext& run, int month);
void WritePersonalGroupTurnover(RunContext& run, int month);
void WriteMotivation(RunContext& run, int month);

// Volume discount.
void WriteDiscountMonthOne(RunContext& run);
DecTerm ComputeDiscountEarnings(RunContext& run, int month);
void WriteDiscount(RunContext& run, int month);

// Line premiums: start (column 2, line 1), group (3, 2), depth (4, 3).
bool IsPremiumEligible(RunContext& run, int month);
void ComputeLinePremium(RunContext& run, int month, int premiumRow, int premiumColumn, int line);

// Leader bonus.
int FindQualifyingMonth(RunContext& run, int month);
void UpdateBonusLines(RunContext& run, int month);
IntTerm DeepestBonusLineCount(RunContext& run, int month);
DecTerm ComputeLeaderBonus(RunContext& run, int month);
void WriteLeaderBonus(RunContext& run, int month);

// Expenses and income.
void WriteExpenses(RunContext& run, int month);
DecTerm ComputeIncome(RunContext& run, int month);

// Removes the empty rows directly above "Всего 21%-ников", carrying the last three rows up.
void TrimEmptyBonusRows(RunContext& run);

}  // namespace miretan
