// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a run, each writing one kind of row of a month. RunCalculation calls them in the
// order the plan defines; every step reads back the texts the steps before it wrote. Each step
// is a template over the run's context, defined once in its file and compiled there for
// PlainRun and ExplainingRun.

#include <cstdint>

#include "calc/run_context.h"

namespace miretan {

// Registrations, line counts, growth matrix, structure size and partner registrations.
template <typename Run>
void WriteStructureMonthOne(Run& run);
template <typename Run>
void WriteStructureMonth(Run& run, int month);
// A figure of the growth matrix as a term: a value the run keeps, which no cell shows.
IntTerm GrowthLeaf(const ExplainingRun& run, int line, int month);
template <typename Run>
IntTerm GrowthTerm(const Run& run, int line, int month) {
    if constexpr (Run::kExplains) return GrowthLeaf(run, line, month);
    return {run.State().GrowthMatrix[line - 1][month - 1], -1};
}

// Turnovers and motivation.
template <typename Run>
void WriteGroupTurnover(Run& run, int month);
template <typename Run>
void WritePartnersTurnover(Run& run, int month);
template <typename Run>
void WritePersonalGroupTurnover(Run& run, int month);
template <typename Run>
void WriteMotivation(Run& run, int month);

// Volume discount.
template <typename Run>
void WriteDiscountMonthOne(Run& run);
template <typename Run>
void WriteDiscount(Run& run, int month);

// Line premiums, in this order: start (column 2, line 1), group (3, 2), depth (4, 3).
template <typename Run>
void WriteLinePremiums(Run& run, int month);

// Leader bonus.
template <typename Run>
void WriteLeaderBonus(Run& run, int month);

// Expenses and income.
template <typename Run>
void WriteExpenses(Run& run, int month);
template <typename Run>
void WriteIncome(Run& run, int month);

// Removes the empty rows directly above "Всего 21%-ников", carrying the last three rows up.
template <typename Run>
void TrimEmptyBonusRows(Run& run);

}  // namespace miretan
