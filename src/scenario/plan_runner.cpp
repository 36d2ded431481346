// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/plan_runner.h"

#include <exception>

#include "calc/plan_layout.h"
#include "model/errors.h"

namespace miretan {

PlanRunner::PlanRunner(Scenario scenario)
    : scenario_(std::move(scenario)),
      inputs_(scenario_),
      plan_(MakePlanTable()),
      calculation_(plan_, scenario_.tables, inputs_) {
    DetachListeners(scenario_.tables);  // a runner's tables are its own; no view watches them
}

bool PlanRunner::Run() {
    error_.clear();
    try {
        calculation_.RunCalculation();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        error_ = ErrorBoxText(failure);
        return false;
    }
}

}  // namespace miretan
