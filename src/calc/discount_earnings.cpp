// SPDX-License-Identifier: GPL-3.0-or-later
// The volume discount: the leader's own percent on his turnover, plus, for every earlier month,
// the difference between this month's percent and that month's, once per registration.

#include "calc/run_steps.h"

namespace miretan {

template <typename Run>
void WriteDiscountMonthOne(Run& run) {
    const DecTerm turnover = run.TurnoverTerm(1);
    const DecTerm percent = run.DiscountPercentTerm(1);
    run.WriteDecimal(
        1, DiscountRow(run.Depth()),
        run.Div(run.Mul(percent, turnover),
                run.Constant(100, MIRETAN_PHRASE("Explanations", "делитель процентов"))),
        CellRule::Discount);
}

namespace {

template <typename Run>
DecTerm ComputeDiscountEarnings(Run& run, int month) {
    // This month's percent is the only value here not read by an earlier step, and reading the
    // others cannot fail, so it is looked up once, first; the arithmetic keeps its order.
    const DecTerm percent = run.DiscountPercentTerm(month);
    const DecTerm registrations = run.RegistrationsAsDecimal();
    DecTerm sum = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    for (int k = 1; k < month; ++k) {
        const DecTerm earlier = run.TurnoverTerm(k);
        const DecTerm earlierPercent = run.DiscountPercentTerm(k);
        sum = run.Add(sum,
                      run.Mul(registrations, run.Mul(earlier, run.Sub(percent, earlierPercent))));
    }
    return run.Add(sum, run.Mul(run.TurnoverTerm(1), percent));
}
}  // namespace

template <typename Run>
void WriteDiscount(Run& run, int month) {
    run.WriteDecimal(
        month, DiscountRow(run.Depth()),
        run.Div(ComputeDiscountEarnings(run, month),
                run.Constant(100, MIRETAN_PHRASE("Explanations", "делитель процентов"))),
        CellRule::Discount);
}

template void WriteDiscountMonthOne(PlainRun&);
template void WriteDiscountMonthOne(ExplainingRun&);
template void WriteDiscount(PlainRun&, int);
template void WriteDiscount(ExplainingRun&, int);

}  // namespace miretan
