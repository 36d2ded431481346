// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/sweep.h"

#include <mutex>
#include <stdexcept>

#include "scenario/plan_batch.h"

namespace miretan {

// Runs one plan for each combination of axis values and lays the measures out as a table.
// Combinations are numbered row by row, and both callbacks given to RunPlanBatch undo that
// numbering: the first to set the levers, the second to find the cell. The callbacks share the
// table, the stop flags and the first stop's message; cells and flags belong to one plan each, so
// only the message and its index need the lock.
std::vector<long long> SweepAxis::Values() const {
    std::vector<long long> values;
    // Low 1, high 10 and step 4 give 1, 5, 9: after 9 only 1 is left, less than a step. High
    // itself appears only when whole steps reach it, and low above high gives an empty list.
    for (long long v = low; v <= high; v += step) {
        values.push_back(v);
        if (high - v < step) break;  // no overflow past high
    }
    return values;
}

SweepResult RunSweep(const Scenario& base, const std::vector<SweepAxis>& axes,
                     const Measure& measure, const std::string& measureName, int threads) {
    if (axes.empty() || axes.size() > 2) throw std::invalid_argument("a sweep has one or two axes");
    const std::vector<long long> rows = axes[0].Values();
    // One axis becomes a grid of one column: the 0 is never set on a lever, it only makes i / 1
    // the row and i % 1 the column.
    const std::vector<long long> columns =
        axes.size() == 2 ? axes[1].Values() : std::vector<long long>{0};
    const std::size_t count = rows.size() * columns.size();

    SweepResult result;
    CellTable& table = result.table;
    table.SetColCount(static_cast<int>(columns.size()) + 1);
    table.SetRowCount(static_cast<int>(rows.size()) + 1);
    // Room for every cell before the plans run: each plan's thread then writes its own cells
    // into the table, which touches nothing else of it, and no copy is left for after the last.
    table.ReserveCells(static_cast<int>(columns.size()) + 1, static_cast<int>(rows.size()) + 1);
    const Lever first = axes[0].lever;
    if (axes.size() == 1) {
        table.SetCell(0, 0, LeverName(first));
        table.SetCell(1, 0, measureName);
    } else {
        table.SetCell(0, 0, std::string(LeverName(first)) + " \\ " + LeverName(axes[1].lever));
        for (std::size_t c = 0; c < columns.size(); ++c)
            table.SetCell(static_cast<int>(c) + 1, 0, LeverText(axes[1].lever, columns[c]));
    }

    // Chars and not vector<bool>, whose packed bits could not be written from several threads
    // without a lock.
    std::vector<char> stopped(count, 0);
    std::size_t firstStopped = count;
    std::string firstStopMessage;
    std::mutex stopLock;
    RunPlanBatch(
        base, count, threads,
        [&](std::size_t i, Scenario& scenario) {
            // With 3 columns, plan 7 takes rows[2] and columns[1]; its cell is column 2, row 3,
            // past the headers.
            SetLever(scenario, first, rows[i / columns.size()]);
            if (axes.size() == 2) SetLever(scenario, axes[1].lever, columns[i % columns.size()]);
        },
        [&](std::size_t i, const PlanRunner& runner, bool completed) {
            const auto row = static_cast<int>(i / columns.size()) + 1;
            const auto column = static_cast<int>(i % columns.size()) + 1;
            // Only the plan in the first column writes the row's label, so the cell has one
            // writer; it does so even if that plan stopped.
            if (column == 1) table.SetCell(0, row, LeverText(first, rows[row - 1]));
            if (completed) {
                // A month the plan does not have is no figure, and no stop either.
                const bool noSuchMonth = measure.kind == Measure::Kind::Income &&
                                         measure.month > runner.Current().months;
                table.SetCell(column, row,
                              noSuchMonth
                                  ? kMonthNotInPlan
                                  : MeasureText(measure, runner.Plan(), runner.Current().depth));
                return;
            }
            stopped[i] = 1;
            const std::lock_guard lock(stopLock);
            // Plans may end in any order. Keeping the lowest index makes the message independent
            // of timing: a stop at 7, then at 4, leaves 4.
            if (i < firstStopped) {
                firstStopped = i;
                firstStopMessage = runner.Error();
            }
        });

    for (const char s : stopped) result.stoppedRuns += s;
    result.firstStopMessage = firstStopMessage;
    return result;
}

}  // namespace miretan
