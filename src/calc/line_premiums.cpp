// SPDX-License-Identifier: GPL-3.0-or-later
// Start, group and depth premiums: a percent of the monthly turnover of every structure in
// line 1, 2 or 3 of the previous month, by the leader's discount level, until his turnover has
// reached 12000 in four months.

#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

namespace {
constexpr Extended kMinimumDiscountPercent = 6;
constexpr Extended kHighTurnover = 12000;
constexpr int kMostHighTurnoverMonths = 3;
}  // namespace

bool IsPremiumEligible(RunContext& run, int month) {
    int highMonths = 0;
    for (int k = 1; k <= month; ++k)
        if (run.Turnover(k) >= kHighTurnover) ++highMonths;
    return highMonths <= kMostHighTurnoverMonths;
}

void ComputeLinePremium(RunContext& run, int month, int premiumRow, int premiumColumn, int line) {
    if (run.DiscountPercentValue(month) < kMinimumDiscountPercent) return;
    if (!IsPremiumEligible(run, month)) return;
    if (run.PremiumPercentValue(month, premiumColumn) <= 0) return;
    const int lineRow = LineCountRow(line);
    if (run.IsEmpty(month - 1, lineRow)) return;

    const Extended turnover = run.MonthlyPersonalTurnover();
    const Extended percent = run.PremiumPercentValue(month, premiumColumn);
    const int32_t structures = run.ReadInteger(month - 1, lineRow);
    run.WriteDecimal(month, premiumRow, Div(Mul(structures, Mul(percent, turnover)), 100));
}

}  // namespace miretan
