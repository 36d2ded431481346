// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One scenario's plan, run again and again with its texts changed in between: comparisons, goal
// seeks and sweeps run plans only through this, which is the run (PlanCalculation) itself. A
// runner owns its scenario, plan table and calculation, so each thread has its own.

#include <string>

#include "calc/plan_calculation.h"
#include "calc/plan_figures.h"
#include "scenario/scenario.h"

namespace miretan {

class PlanRunner {
public:
    explicit PlanRunner(Scenario scenario);
    PlanRunner(const PlanRunner&) = delete;
    PlanRunner& operator=(const PlanRunner&) = delete;

    // The scenario the next Run() reads; change it freely between runs.
    Scenario& Edit() { return scenario_; }
    const Scenario& Current() const { return scenario_; }

    // Runs the plan; false when the run stopped on an error (Error() gives its message).
    bool Run();

    const CellTable& Plan() const { return plan_; }
    const std::string& Error() const { return error_; }
    PlanFigures Figures(FigureSet set = FigureSet::All) const {
        return ReadPlanFigures(plan_, scenario_.depth, set);
    }

private:
    // The run reads the inputs each time a step needs them: from the scenario as it is now.
    class Inputs final : public RunInputs {
    public:
        explicit Inputs(const Scenario& scenario) : scenario_(scenario) {}
        int Depth() const override { return scenario_.depth; }
        int MonthCount() const override { return scenario_.months; }
        std::string MotivationPercent() const override { return scenario_.motivation; }
        bool NewMode() const override { return scenario_.newMode; }

    private:
        const Scenario& scenario_;
    };

    Scenario scenario_;
    Inputs inputs_;
    CellTable plan_;
    PlanCalculation calculation_;
    std::string error_;
};

}  // namespace miretan
