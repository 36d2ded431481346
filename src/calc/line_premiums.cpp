// SPDX-License-Identifier: GPL-3.0-or-later
// Start, group and depth premiums: a percent of the monthly turnover of every structure in
// line 1, 2 or 3 of the previous month, by the leader's discount level, until his turnover has
// reached 12000 in four months.

#include "calc/run_steps.h"

namespace miretan {

namespace {
constexpr Extended kMinimumDiscountPercent = 6;
constexpr Extended kHighTurnover = 12000;
constexpr int kMostHighTurnoverMonths = 3;

CellRule RuleOfPremiumColumn(int premiumColumn) {
    if (premiumColumn == 2) return CellRule::StartPremium;
    if (premiumColumn == 3) return CellRule::GroupPremium;
    return CellRule::DepthPremium;
}
}  // namespace

bool IsPremiumEligible(RunContext& run, int month) {
    int highMonths = 0;
    for (int k = 1; k <= month; ++k)
        if (run.Turnover(k) >= kHighTurnover) ++highMonths;
    return highMonths <= kMostHighTurnoverMonths;
}

void ComputeLinePremium(RunContext& run, int month, int premiumRow, int premiumColumn, int line) {
    const CellRule rule = RuleOfPremiumColumn(premiumColumn);
    const auto empty = [&](EmptyReason why) { run.LeaveEmpty(month, premiumRow, rule, why); };
    if (run.DiscountPercentValue(month) < kMinimumDiscountPercent)
        return empty(EmptyReason::DiscountBelowMinimum);
    if (!IsPremiumEligible(run, month)) return empty(EmptyReason::TooManyHighMonths);
    if (run.PremiumPercentValue(month, premiumColumn) <= 0)
        return empty(EmptyReason::PremiumPercentZero);
    const int lineRow = LineCountRow(line);
    if (run.IsEmpty(month - 1, lineRow)) return empty(EmptyReason::NoStructureInLine);

    const DecTerm turnover = run.MonthlyPersonalTurnover();
    const DecTerm percent = run.PremiumPercentTerm(month, premiumColumn);
    const IntTerm structures = run.ReadInteger(month - 1, lineRow);
    run.WriteDecimal(
        month, premiumRow,
        run.Div(run.Mul(structures, run.Mul(percent, turnover)),
                run.Constant(100, MIRETAN_PHRASE("Explanations", "делитель процентов"))),
        rule);
}

}  // namespace miretan
