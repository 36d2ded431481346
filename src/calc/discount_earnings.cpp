// SPDX-License-Identifier: GPL-3.0-or-later
// The volume discount: the leader's own percent on his turnover, plus, for every earlier month,
// the difference between this month's percent and that month's, once per registration.

#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

void WriteDiscountMonthOne(RunContext& run) {
    const Extended turnover = run.Turnover(1);
    const Extended percent = run.DiscountPercentValue(1);
    run.WriteDecimal(1, DiscountRow(run.Depth()), Div(Mul(percent, turnover), 100));
}

Extended ComputeDiscountEarnings(RunContext& run, int month) {
    // This month's percent is the only value here not read by an earlier step, and reading the
    // others cannot fail, so it is looked up once, first; the arithmetic keeps its order.
    const Extended percent = run.DiscountPercentValue(month);
    const Extended registrations = run.RegistrationsAsDecimal();
    Extended sum = 0;
    for (int k = 1; k < month; ++k) {
        const Extended earlier = run.Turnover(k);
        const Extended earlierPercent = run.DiscountPercentValue(k);
        sum = Add(sum, Mul(registrations, Mul(earlier, Sub(percent, earlierPercent))));
    }
    return Add(sum, Mul(run.Turnover(1), percent));
}

void WriteDiscount(RunContext& run, int month) {
    run.WriteDecimal(month, DiscountRow(run.Depth()),
                     Div(ComputeDiscountEarnings(run, month), 100));
}

}  // namespace miretan
