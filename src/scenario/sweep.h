// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sweeps: one measure of the plan over the values of one lever (a line) or two (a grid), every
// plan an exact run of the scenario with those values typed in. The runs are spread over threads;
// each plan's cell depends only on its values, never on the thread count.

#include <string>
#include <vector>

#include "model/cell_table.h"
#include "scenario/levers.h"
#include "scenario/plan_measure.h"
#include "scenario/scenario.h"

namespace miretan {

struct SweepAxis {
    Lever lever = Lever::Registrations;
    long long low = 0;
    long long high = 0;
    long long step = 1;  // > 0, in the lever's units
    std::vector<long long> Values() const;
};

struct SweepResult {
    // A line: a header row (the lever's name, the measure's name) and one row per value. A grid:
    // a header row with the second lever's values, then per value of the first lever its value
    // and the measure for each value of the second. A cell is empty where that run stopped, and
    // holds kMonthNotInPlan where the run completed but has no month M for income:M.
    CellTable table{0, 0};
    long long stoppedRuns = 0;
    std::string firstStopMessage;  // the message of the first stopped plan in the table's order
};

// The cell of income:M for a plan of fewer than M months.
inline constexpr const char* kMonthNotInPlan = "вне плана";

// At most this many plans in one sweep.
inline constexpr long long kMaxSweepPlans = 1'000'000;

SweepResult RunSweep(const Scenario& base, const std::vector<SweepAxis>& axes,
                     const Measure& measure, const std::string& measureName, int threads);

}  // namespace miretan
