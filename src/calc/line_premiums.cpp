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

// Whether the leader's turnover has stayed below 12000 in all but three months up to this one;
// counted when a premium of the month first asks, then kept for the month's other premiums.
class Eligibility {
public:
    template <typename Run>
    bool Of(Run& run, int month) {
        if (!known_) {
            int highMonths = 0;
            for (int k = 1; k <= month; ++k)
                if (run.Turnover(k) >= kHighTurnover) ++highMonths;
            eligible_ = highMonths <= kMostHighTurnoverMonths;
            known_ = true;
        }
        return eligible_;
    }

private:
    bool known_ = false;
    bool eligible_ = false;
};

template <typename Run>
void ComputeLinePremium(Run& run, int month, int premiumRow, int premiumColumn, int line,
                        Eligibility& eligibility) {
    const CellRule rule = RuleOfPremiumColumn(premiumColumn);
    const auto empty = [&](EmptyReason why) { run.LeaveEmpty(month, premiumRow, rule, why); };
    if (run.DiscountPercentValue(month) < kMinimumDiscountPercent)
        return empty(EmptyReason::DiscountBelowMinimum);
    if (!eligibility.Of(run, month)) return empty(EmptyReason::TooManyHighMonths);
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
}  // namespace

template <typename Run>
void WriteLinePremiums(Run& run, int month) {
    const int depth = run.Depth();
    Eligibility eligibility;
    ComputeLinePremium(run, month, StartPremiumRow(depth), 2, 1, eligibility);
    ComputeLinePremium(run, month, GroupPremiumRow(depth), 3, 2, eligibility);
    ComputeLinePremium(run, month, DepthPremiumRow(depth), 4, 3, eligibility);
}

template void WriteLinePremiums(PlainRun&, int);
template void WriteLinePremiums(ExplainingRun&, int);

}  // namespace miretan
