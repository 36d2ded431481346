// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many plans of one scenario, each with its own changes, spread over threads. Each thread has its
// own PlanRunner; plan i is prepared and read by the callbacks for index i alone, so the results
// do not depend on the number of threads or on which thread ran which plan.

#include <cstddef>
#include <functional>

#include "scenario/plan_runner.h"

namespace miretan {

// The threads a batch uses: MIRETAN_THREADS when it is set to a positive number, else every core.
int DefaultThreadCount();

// For i in 0..count-1: prepare(i, scenario), run, collect(i, runner). prepare must set every
// value it varies (a runner keeps the texts of its previous plan). collect may write only
// result i. An exception from a callback ends the batch and is thrown again here.
void RunPlanBatch(
    const Scenario& base, std::size_t count, int threads,
    const std::function<void(std::size_t, Scenario&)>& prepare,
    const std::function<void(std::size_t, const PlanRunner&, bool completed)>& collect);

}  // namespace miretan
