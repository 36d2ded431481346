// SPDX-License-Identifier: GPL-3.0-or-later
// Group, partners' and personal-group turnovers and the motivation amount.

#include "calc/run_steps.h"

namespace miretan {

// Works out a month's turnover rows from the structure counts, and the motivation amount from the
// run's registrations, start sum and percent. The structure of the month must be done first.
// Personal-group turnover comes after the other two turnovers, because it reads their cells back
// from the table instead of computing them again.
template <typename Run>
void WriteGroupTurnover(Run& run, int month) {
    const int depth = run.Depth();
    if (month == 1) {
        const IntTerm size = run.ReadInteger(1, kStructureSizeRow);
        run.WriteDecimal(1, GroupTurnoverRow(depth), run.Mul(size, run.StartSum()),
                         CellRule::GroupTurnover);
        return;
    }
    // The diagonal of the growth matrix: every line's structures of the month it was reached.
    IntTerm diagonal = run.Constant(0, MIRETAN_PHRASE("Explanations", "начальная сумма"));
    // With 2 registrations the diagonal is 2, 4, 8, so month 3 has 14 structures; at a start sum
    // of 100 the turnover is 1400.
    for (int i = 1; i <= month; ++i) diagonal = run.Add(diagonal, GrowthTerm(run, i, i));
    run.WriteDecimal(month, GroupTurnoverRow(depth), run.Mul(diagonal, run.StartSum()),
                     CellRule::GroupTurnover);
}

// Valid from month 2 on, since it reads the column of the month before. With 18 partners and a
// monthly turnover of 50 it writes 50 + 18 * 50 = 950.
template <typename Run>
void WritePartnersTurnover(Run& run, int month) {
    // The partners of the previous month each buy their monthly turnover, as does the leader.
    const IntTerm partners = month == 2 ? run.ReadInteger(1, kStructureSizeRow)
                                        : run.ReadInteger(month - 1, kPartnerRegistrationsRow);
    const DecTerm turnover = run.MonthlyPersonalTurnover();
    run.WriteDecimal(month, PersonalTurnoverBpRow(run.Depth()),
                     run.Add(turnover, run.Mul(partners, turnover)), CellRule::PartnersTurnover);
}

template <typename Run>
void WritePersonalGroupTurnover(Run& run, int month) {
    const int depth = run.Depth();
    // Month 1 has no earlier month to take partners from, so the leader's own turnover is used
    // directly.
    const DecTerm own = month == 1 ? run.MonthlyPersonalTurnover()
                                   : run.ReadDecimal(month, PersonalTurnoverBpRow(depth));
    const DecTerm group = run.ReadDecimal(month, GroupTurnoverRow(depth));
    run.WriteDecimal(month, PersonalGroupTurnoverRow(depth), run.Add(own, group),
                     CellRule::PersonalGroupTurnover);
}

// Reads no cell of the plan, so it does not depend on the other steps. For 2 registrations, a
// start sum of 100 and 10 percent the amount is 2 * 100 * 10 / 100 = 20.
template <typename Run>
void WriteMotivation(Run& run, int month) {
    const DecTerm registrations = run.RegistrationsAsDecimal();
    const DecTerm startSum = run.StartSum();
    const DecTerm percent = run.MotivationPercent();
    const DecTerm product = run.Mul(run.Mul(registrations, startSum), percent);
    run.WriteDecimal(
        month, MotivationRow(run.Depth()),
        run.Div(product, run.Constant(100, MIRETAN_PHRASE("Explanations", "делитель процентов"))),
        CellRule::Motivation);
}

template void WriteGroupTurnover(PlainRun&, int);
template void WriteGroupTurnover(ExplainingRun&, int);
template void WritePartnersTurnover(PlainRun&, int);
template void WritePartnersTurnover(ExplainingRun&, int);
template void WritePersonalGroupTurnover(PlainRun&, int);
template void WritePersonalGroupTurnover(ExplainingRun&, int);
template void WriteMotivation(PlainRun&, int);
template void WriteMotivation(ExplainingRun&, int);

}  // namespace miretan
