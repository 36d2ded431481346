// SPDX-License-Identifier: GPL-3.0-or-later
// Group, partners' and personal-group turnovers and the motivation amount.

#include "calc/run_steps.h"
#include "model/checked_arithmetic.h"

namespace miretan {

void WriteGroupTurnover(RunContext& run, int month) {
    const int depth = run.Depth();
    if (month == 1) {
        const int32_t size = run.ReadInteger(1, kStructureSizeRow);
        run.WriteDecimal(1, GroupTurnoverRow(depth), Mul(size, run.StartSum()));
        return;
    }
    const int32_t diagonal = GrowthDiagonalSum(run.State(), month);
    run.WriteDecimal(month, GroupTurnoverRow(depth), Mul(diagonal, run.StartSum()));
}

void WritePartnersTurnover(RunContext& run, int month) {
    // The partners of the previous month each buy their monthly turnover, as does the leader.
    const int32_t partners = month == 2 ? run.ReadInteger(1, kStructureSizeRow)
                                        : run.ReadInteger(month - 1, kPartnerRegistrationsRow);
    const Extended turnover = run.MonthlyPersonalTurnover();
    run.WriteDecimal(month, PersonalTurnoverBpRow(run.Depth()),
                     Add(turnover, Mul(partners, turnover)));
}

void WritePersonalGroupTurnover(RunContext& run, int month) {
    const int depth = run.Depth();
    const Extended own = month == 1 ? run.MonthlyPersonalTurnover()
                                    : run.ReadDecimal(month, PersonalTurnoverBpRow(depth));
    const Extended group = run.ReadDecimal(month, GroupTurnoverRow(depth));
    run.WriteDecimal(month, PersonalGroupTurnoverRow(depth), Add(own, group));
}

void WriteMotivation(RunContext& run, int month) {
    const Extended registrations = run.RegistrationsAsDecimal();
    const Extended startSum = run.StartSum();
    const Extended percent = run.MotivationPercent();
    run.WriteDecimal(month, MotivationRow(run.Depth()),
                     Div(Mul(Mul(registrations, startSum), percent), 100));
}

}  // namespace miretan
