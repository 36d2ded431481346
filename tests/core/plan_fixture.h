// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan run on default settings, with helpers to read a row of month figures.

#include <string>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "settings/settings_tables.h"

namespace miretan::testing {

struct PlanRun {
    PlanRun(int depth, int months, bool newMode = false, std::string motivation = "28,6")
        : inputs(depth, months, std::move(motivation), newMode),
          calculation(plan, settings, inputs) {
        FillSettingsDefaults(settings);
    }

    void Run() { calculation.RunCalculation(); }

    // Runs and returns the error-box message, or "" when the run completed.
    std::string RunExpectingFailure() {
        try {
            calculation.RunCalculation();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // Months 1..M of a row; empty cells as "".
    std::vector<std::string> Row(int row, int months = 0) const {
        if (months == 0) months = inputs.MonthCount();
        std::vector<std::string> cells;
        for (int m = 1; m <= months; ++m) cells.push_back(plan.GetCell(m, row));
        return cells;
    }

    int Depth() const { return inputs.Depth(); }

    SettingsTables settings;
    CellTable plan = MakePlanTable();
    FixedRunInputs inputs;
    PlanCalculation calculation;
};

}  // namespace miretan::testing
