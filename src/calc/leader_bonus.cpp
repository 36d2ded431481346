// SPDX-License-Identifier: GPL-3.0-or-later
// The leader bonus. From the month after the first one whose turnover reaches 6000, the run
// counts the leader's 21%-groups per bonus line and pays a percent of the qualifying turnover on
// them, by bonus line and by the number of groups in the first line.

#include <cassert>
#include <string>

#include "calc/plan_layout.h"
#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

namespace {
constexpr Extended kQualifyingTurnover = 6000;
constexpr int kLeaderBonusLines = 12;
constexpr int kLeaderBonusGroups = 20;

// The active bonus line is 0 after the layout and at most the month count after
// DeepestBonusLineCount, so it never passes the table's last bonus line.
static_assert(kMaxMonths <= kLeaderBonusLines);

int BonusLineRow(const RunState& state, int line) { return state.BonusHeaderRow + line; }

// The qualifying turnover as the run keeps it: the turnover of the qualifying month, rounded.
template <typename Run>
IntTerm QualifiedTurnover(const Run& run) {
    return run.Kept(
        run.State().QualifiedGroupTurnover,
        MIRETAN_PHRASE("Explanations",
                       "лично-групповой оборот квалификационного месяца, округлённый до целого"));
}

template <typename Run>
void ExplainNoBonus(const Run& run, int month, EmptyReason why) {
    const RunState& state = run.State();
    run.LeaveEmpty(month, state.BonusHeaderRow, CellRule::LeaderBonus, why);
    for (int line = 1; line <= run.Months(); ++line)
        run.LeaveEmpty(month, BonusLineRow(state, line), CellRule::BonusLine, why);
    run.LeaveEmpty(month, state.TotalTwentyOneRow, CellRule::TwentyOneTotal, why);
}

// The explaining run tells the turnover's term when the rounding overflows.
template <typename Run>
int32_t RoundedQualifyingTurnover(Run& run, int month, Extended turnover) {
    if constexpr (Run::kExplains)
        return run.Telling(run.TurnoverTerm(month), [&] { return RoundToInteger(turnover); });
    return RoundToInteger(turnover);
}

template <typename Run>
int FindQualifyingMonth(Run& run, int month) {
    for (int k = 1; k <= month; ++k) {
        const Extended turnover = run.Turnover(k);
        if (turnover >= kQualifyingTurnover) {
            run.State().QualifiedGroupTurnover = RoundedQualifyingTurnover(run, k, turnover);
            return k;
        }
    }
    return 0;
}

template <typename Run>
void UpdateBonusLines(Run& run, int month) {
    RunState& state = run.State();
    const Extended turnover = run.Turnover(month);
    const IntTerm multiplier =
        state.FirstLineGroupCount == 0
            ? run.RegistrationsAsInteger()
            : run.ReadInteger(state.FirstLineGroupCount + 1, kPartnerRegistrationsRow);
    const int32_t threshold = run.Mul(multiplier, QualifiedTurnover(run)).value;
    if (turnover >= threshold) ++state.FirstLineGroupCount;

    const int groupMonth = state.FirstLineGroupCount;
    IntTerm total = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    for (int line = 1; line <= month; ++line) {
        const IntTerm groups = groupMonth == 0 ? IntTerm{} : GrowthTerm(run, line, groupMonth);
        if (groups.value > 0) {
            run.WriteInteger(month, BonusLineRow(state, line), groups, CellRule::BonusLine);
            total = run.Add(total, groups);
        } else {
            run.LeaveEmpty(month, BonusLineRow(state, line), CellRule::BonusLine,
                           EmptyReason::NoGroupsInLine);
        }
    }
    for (int line = month + 1; line <= run.Months(); ++line)
        run.LeaveEmpty(month, BonusLineRow(state, line), CellRule::BonusLine,
                       EmptyReason::LineBeyondMonth);
    run.WriteInteger(month, state.TotalTwentyOneRow, total, CellRule::TwentyOneTotal);
}

template <typename Run>
IntTerm DeepestBonusLineCount(Run& run, int month) {
    RunState& state = run.State();
    int line = 1;
    while (line <= run.Months() && !run.IsEmpty(month, BonusLineRow(state, line))) ++line;
    state.ActiveBonusLine = line - 1;
    return run.ReadInteger(month, BonusLineRow(state, line - 1));
}

template <typename Run>
DecTerm ComputeLeaderBonus(Run& run, int month) {
    RunState& state = run.State();
    // Without a structure in the qualifying month (no registrations) the month has a total of 0
    // groups and no first bonus line: no 21%-group, nothing paid, and the active line stays.
    if (run.IsEmpty(month, BonusLineRow(state, 1)))
        return run.Constant(0,
                            MIRETAN_PHRASE("Explanations", "без 21%-групп в 1-й бонусной линии"));
    DecTerm sum = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    for (int k = 1; k <= month; ++k) {
        assert(state.ActiveBonusLine >= 0 && state.ActiveBonusLine <= kLeaderBonusLines);
        if (run.IsEmpty(k, state.TotalTwentyOneRow)) continue;
        int32_t firstLineGroups = run.ReadInteger(month, BonusLineRow(state, 1)).value;
        if (firstLineGroups > kLeaderBonusGroups) firstLineGroups = kLeaderBonusGroups;
        // The bonus line paid is the one below the deepest line of the month counted before.
        const DecTerm percent = run.LeaderBonusPercent(firstLineGroups, state.ActiveBonusLine + 1);
        const IntTerm groups = DeepestBonusLineCount(run, k);
        const IntTerm paidOn = run.Mul(groups, QualifiedTurnover(run));
        sum = run.Add(
            sum, run.Div(run.Mul(paidOn, percent),
                         run.Constant(100, MIRETAN_PHRASE("Explanations", "делитель процентов"))));
    }
    return sum;
}
}  // namespace

template <typename Run>
void WriteLeaderBonus(Run& run, int month) {
    const int qualifying = FindQualifyingMonth(run, month);
    if (qualifying > 0 && qualifying < month) {
        UpdateBonusLines(run, month);
    } else if constexpr (Run::kExplains) {
        ExplainNoBonus(
            run, month,
            qualifying == 0 ? EmptyReason::NoQualifyingMonth : EmptyReason::QualifyingMonthItself);
    }
    if (!run.IsEmpty(month, run.State().TotalTwentyOneRow))
        run.WriteDecimal(month, run.State().BonusHeaderRow, ComputeLeaderBonus(run, month),
                         CellRule::LeaderBonus);
}

template void WriteLeaderBonus(PlainRun&, int);
template void WriteLeaderBonus(ExplainingRun&, int);

}  // namespace miretan
