// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation run. Each month writes its column step by step into the plan table, and later
// steps read back the texts written before them: the table is the store of every intermediate
// value, so the two-decimal rounding of each written figure carries into what follows.
//
// Order within a month m >= 2: registrations, line counts, growth matrix, structure size,
// partner registrations, turnovers, motivation, discount, the three premiums, bonus lines,
// leader bonus, expenses, income. After the last month the empty rows above the totals go.
//
// A rejected text or an overflow ends the run where it is: the exception passes through and
// the cells written so far stay.

#include <array>
#include <cstdint>

#include "calc/plan_layout.h"
#include "calc/run_inputs.h"
#include "calc/run_observer.h"
#include "model/cell_table.h"
#include "settings/settings_tables.h"

namespace miretan {

// The run counts a line of the growth for every month, so the month count bounds both sides.
using GrowthMatrixType =
    std::array<std::array<int32_t, kMaxMonths>, kMaxMonths>;  // [line - 1][month - 1]

struct RunState {
    int32_t BonusHeaderRow = 0;
    int32_t TotalTwentyOneRow = 0;
    int32_t QualifiedGroupTurnover = 0;
    int32_t FirstLineGroupCount = 0;
    int32_t ActiveBonusLine = 0;
    GrowthMatrixType GrowthMatrix{};
};

class PlanCalculation {
public:
    PlanCalculation(CellTable& planTable, const SettingsTables& settings, const RunInputs& inputs);
    PlanCalculation(const PlanCalculation&) = delete;
    PlanCalculation& operator=(const PlanCalculation&) = delete;

    // Empties and reshapes the plan table for the inputs' depth and month count and resets the
    // row indices and counters of the run state (the growth matrix is reset by the run); the
    // grid's width is then PlanGridWidth(MonthCount). Depth 3..12 and 1..12 months, else
    // std::invalid_argument.
    void LayoutPlanTable();

    // Lays the table out anew and fills every month; throws on the first failure. With an
    // observer, tells it how every cell of a month column came to be (run_observer.h).
    void RunCalculation(RunObserver* observer = nullptr);

    // After the trimming at the end of a run, BonusHeaderRow and TotalTwentyOneRow still give
    // the rows of the untrimmed layout.
    const RunState& State() const { return state_; }

private:
    CellTable& plan_;
    const SettingsTables& settings_;
    const RunInputs& inputs_;
    RunState state_;
};

}  // namespace miretan
