// SPDX-License-Identifier: GPL-3.0-or-later
// After the last month: the bonus-line rows (and, when nothing was paid, the bonus header and
// premium rows) that are empty in every month go, from the bottom up; the three total rows move
// up over them with their labels, all in one move.

#include "calc/run_steps.h"

namespace miretan {

template <typename Run>
void TrimEmptyBonusRows(Run& run) {
    CellTable& plan = run.Plan();
    const int months = run.Months();
    const int totals = plan.RowCount() - 3;
    auto isEmpty = [&](int row) {
        for (int column = 1; column <= months; ++column)
            if (!plan.GetCell(column, row).empty()) return false;
        return true;
    };
    int first = totals;  // the month header row is never empty, so this stops
    while (isEmpty(first - 1)) --first;
    plan.RemoveRows(first, totals - first);
}

template void TrimEmptyBonusRows(PlainRun&);
template void TrimEmptyBonusRows(ExplainingRun&);

}  // namespace miretan
