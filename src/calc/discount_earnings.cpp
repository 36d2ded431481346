// The volume discount: the leader's own percent on his turnover, plus, for every earlier month,
// the difference between this month's percent and that month's, once per registration.

#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

void WriteDiscountMonthOne(RunContext& run) {
    const std::string& turnoverText = run.TurnoverText(1);
    const Extended turnover = run.Turnover(1);
    const Extended percent = run.DiscountPercentValue(turnoverText);
    run.WriteDecimal(1, DiscountRow(run.Depth()), Div(Mul(percent, turnover), 100));
}

Extended ComputeDiscountEarnings(RunContext& run, const std::string& turnoverText, int month) {
    Extended sum = 0;
    for (int k = 1; k < month; ++k) {
        const Extended earlier = run.Turnover(k);
        const Extended earlierPercent = run.DiscountPercentValue(run.TurnoverText(k));
        const Extended percent = run.DiscountPercentValue(turnoverText);
        const Extended registrations = run.RegistrationsAsDecimal();
        sum = Add(sum, Mul(registrations, Mul(earlier, Sub(percent, earlierPercent))));
    }
    const Extended first = run.Turnover(1);
    const Extended percent = run.DiscountPercentValue(turnoverText);
    return Add(sum, Mul(first, percent));
}

void WriteDiscount(RunContext& run, int month) {
    const std::string& turnoverText = run.TurnoverText(month);
    run.WriteDecimal(month, DiscountRow(run.Depth()),
                     Div(ComputeDiscountEarnings(run, turnoverText, month), 100));
}

}  // namespace miretan
