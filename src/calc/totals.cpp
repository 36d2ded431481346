// SPDX-License-Identifier: GPL-3.0-or-later
// Expenses and the leader's total income: the six money rows of the month as shown, plus the
// expenses, so the income is exactly the sum of the figures in its column.

#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

void WriteExpenses(RunContext& run, int month) {
    run.WriteDecimal(month, run.State().TotalTwentyOneRow + 1,
                     Mul(run.MonthlyPersonalTurnover(), -1));
}

Extended ComputeIncome(const RunContext& run, int month) {
    const int depth = run.Depth();
    Extended sum = 0;
    for (int row = MotivationRow(depth); row <= BonusHeaderRowOf(depth); ++row)
        if (!run.IsEmpty(month, row)) sum = Add(sum, run.ReadDecimal(month, row));
    const Extended expenses = run.ReadDecimal(month, run.State().TotalTwentyOneRow + 1);
    return Add(sum, expenses);
}

}  // namespace miretan
