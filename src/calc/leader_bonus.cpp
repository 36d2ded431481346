// SPDX-License-Identifier: GPL-3.0-or-later
// The leader bonus. From the month after the first one whose turnover reaches 6000, the run
// counts the leader's 21%-groups per bonus line and pays a percent of the qualifying turnover on
// them, by bonus line and by the number of groups in the first line.

#include <cassert>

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
}  // namespace

int FindQualifyingMonth(RunContext& run, int month) {
    for (int k = 1; k <= month; ++k) {
        const Extended turnover = run.Turnover(k);
        if (turnover >= kQualifyingTurnover) {
            run.State().QualifiedGroupTurnover = RoundToInteger(turnover);
            return k;
        }
    }
    return 0;
}

void UpdateBonusLines(RunContext& run, int month) {
    RunState& state = run.State();
    const Extended turnover = run.Turnover(month);
    const int32_t multiplier =
        state.FirstLineGroupCount == 0
            ? run.RegistrationsAsInteger()
            : run.ReadInteger(state.FirstLineGroupCount + 1, kPartnerRegistrationsRow);
    const int32_t threshold = MulInt(multiplier, state.QualifiedGroupTurnover);
    if (turnover >= threshold) ++state.FirstLineGroupCount;

    const int groupMonth = state.FirstLineGroupCount;
    int32_t total = 0;
    for (int line = 1; line <= month; ++line) {
        const int32_t groups = groupMonth == 0 ? 0 : state.GrowthMatrix[line - 1][groupMonth - 1];
        if (groups > 0) {
            run.WriteInteger(month, BonusLineRow(state, line), groups);
            total = AddInt(total, groups);
        }
    }
    run.WriteInteger(month, state.TotalTwentyOneRow, total);
}

int32_t DeepestBonusLineCount(RunContext& run, int month) {
    RunState& state = run.State();
    int line = 1;
    while (line <= run.Months() && !run.IsEmpty(month, BonusLineRow(state, line))) ++line;
    state.ActiveBonusLine = line - 1;
    return run.ReadInteger(month, BonusLineRow(state, line - 1));
}

Extended ComputeLeaderBonus(RunContext& run, int month) {
    RunState& state = run.State();
    // Without a structure in the qualifying month (no registrations) the month has a total of 0
    // groups and no first bonus line: no 21%-group, nothing paid, and the active line stays.
    if (run.IsEmpty(month, BonusLineRow(state, 1))) return 0;
    Extended sum = 0;
    for (int k = 1; k <= month; ++k) {
        assert(state.ActiveBonusLine >= 0 && state.ActiveBonusLine <= kLeaderBonusLines);
        if (run.IsEmpty(k, state.TotalTwentyOneRow)) continue;
        int32_t firstLineGroups = run.ReadInteger(month, BonusLineRow(state, 1));
        if (firstLineGroups > kLeaderBonusGroups) firstLineGroups = kLeaderBonusGroups;
        // The bonus line paid is the one below the deepest line of the month counted before.
        const Extended percent = run.LeaderBonusPercent(firstLineGroups, state.ActiveBonusLine + 1);
        const int32_t groups = DeepestBonusLineCount(run, k);
        const int32_t paidOn = MulInt(groups, state.QualifiedGroupTurnover);
        sum = Add(sum, Div(Mul(paidOn, percent), 100));
    }
    return sum;
}

void WriteLeaderBonus(RunContext& run, int month) {
    const int qualifying = FindQualifyingMonth(run, month);
    if (qualifying > 0 && qualifying < month) UpdateBonusLines(run, month);
    if (!run.IsEmpty(month, run.State().TotalTwentyOneRow))
        run.WriteDecimal(month, run.State().BonusHeaderRow, ComputeLeaderBonus(run, month));
}

}  // namespace miretan
