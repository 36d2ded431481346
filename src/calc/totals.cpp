// SPDX-License-Identifier: GPL-3.0-or-later
// Expenses and the leader's total income: the six money rows of the month as shown, plus the
// expenses, so the income is exactly the sum of the figures in its column.

#include "calc/run_steps.h"

namespace miretan {

template <typename Run>
void WriteExpenses(Run& run, int month) {
    run.WriteDecimal(month, run.State().TotalTwentyOneRow + 1,
                     run.Mul(run.MonthlyPersonalTurnover(),
                             run.Constant(-1, MIRETAN_PHRASE("Explanations", "минус один"))),
                     CellRule::Expenses);
}

namespace {
template <typename Run>
DecTerm ComputeIncome(Run& run, int month) {
    const int depth = run.Depth();
    DecTerm sum = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    for (int row = MotivationRow(depth); row <= BonusHeaderRowOf(depth); ++row)
        if (!run.IsEmpty(month, row)) sum = run.Add(sum, run.ReadDecimal(month, row));
    const DecTerm expenses = run.ReadDecimal(month, run.State().TotalTwentyOneRow + 1);
    return run.Add(sum, expenses);
}
}  // namespace

template <typename Run>
void WriteIncome(Run& run, int month) {
    run.WriteDecimal(month, run.State().TotalTwentyOneRow + 2, ComputeIncome(run, month),
                     CellRule::Income);
}

template void WriteExpenses(PlainRun&, int);
template void WriteExpenses(ExplainingRun&, int);
template void WriteIncome(PlainRun&, int);
template void WriteIncome(ExplainingRun&, int);

}  // namespace miretan
