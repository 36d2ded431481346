// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many plans of one scenario, each with its own changes, spread over threads. Each thread has its
// own PlanRunner; plan i is prepared and read by the callbacks for index i alone, so the results
// do not depend on the number of threads or on which thread ran which plan.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "scenario/plan_runner.h"

namespace miretan {

// The most threads a batch is asked for: four times the cores (at least four). More would only
// cost memory and start-up; a machine or a limit may still allow fewer.
int MaxThreadCount();

// A thread count as typed ("8"): a whole number from 1 to MaxThreadCount(), else nullopt.
std::optional<int> ParseThreadCount(std::string_view text);

// The threads a batch uses: MIRETAN_THREADS when it holds a thread count, else every core.
int DefaultThreadCount();

// Starts one thread of a batch; throws std::system_error when the system refuses (a process
// or thread limit), as std::thread's constructor does. Replaceable for tests.
using BatchThreadStart = std::function<std::thread(std::function<void()>)>;

// For i in 0..count-1: prepare(i, scenario), run, collect(i, runner). prepare must set every
// value it varies (a runner keeps the texts of its previous plan). collect may write only
// result i. An exception from a callback ends the batch and is thrown again here.
// The calling thread works too; threads the system refuses to start are done without, so a
// batch completes with the threads it could get, down to the caller's own.
void RunPlanBatch(
    const Scenario& base, std::size_t count, int threads,
    const std::function<void(std::size_t, Scenario&)>& prepare,
    const std::function<void(std::size_t, const PlanRunner&, bool completed)>& collect,
    const BatchThreadStart& start = {});

}  // namespace miretan
