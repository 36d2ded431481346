// After the last month: the bonus-line rows (and, when nothing was paid, the bonus header and
// premium rows) that are empty in every month go, from the bottom up; the three total rows move
// up over them with their labels.

#include "calc/run_steps.h"

namespace miretan {

void TrimEmptyBonusRows(RunContext& run) {
    CellTable& plan = run.Plan();
    const int months = run.Months();
    for (;;) {
        const int rows = plan.RowCount();
        const int tested = rows - 4;
        for (int column = 1; column <= months; ++column)
            if (!plan.GetCell(column, tested).empty()) return;
        plan.RemoveRow(tested);
    }
}

}  // namespace miretan
