// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan command's options for scenarios: plan files, the three base values by name, and the
// comparison, goal seek and sweep modes. Parsed by ParsePlanOptions through ParseScenarioOption.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/usage_error.h"
#include "scenario/goal_seek.h"
#include "scenario/sweep.h"

namespace miretan {

struct PlanOptions;

enum class PlanMode { Plan, Compare, GoalSeek, Sweep };

struct ScenarioOptions {
    std::optional<std::string> scenarioPath;      // --scenario, applied before every other input
    std::optional<std::string> saveScenarioPath;  // --save-scenario
    PlanMode mode = PlanMode::Plan;
    std::string compareA, compareB;        // --compare A B
    std::optional<Goal> goal;              // --goal
    std::string goalText;                  // --goal as typed, for messages
    std::optional<Lever> vary;             // --vary
    std::optional<std::string> rangeText;  // --range, read once the lever is known
    std::vector<std::string> sweepTexts;   // --sweep, read once every option is known
    std::optional<Measure> measure;        // --measure
    std::string measureName;
    std::optional<int> threads;  // --threads, or MIRETAN_THREADS for a goal seek or sweep
};

struct OptionResult {
    bool known = false;  // the option is one of these
    std::optional<EUsageError> error;
};

// `name` is args[i] without an inline "=value"; a value is taken from `inlineValue` or args[++i].
OptionResult ParseScenarioOption(const std::string& name,
                                 const std::optional<std::string>& inlineValue,
                                 const std::vector<std::string>& args, std::size_t& i,
                                 PlanOptions& options);

// Checks the options together once all are read (a mode's companions, formats). A goal seek or
// sweep without --threads takes MIRETAN_THREADS here, where a bad value is a usage error.
std::optional<EUsageError> CheckScenarioOptions(PlanOptions& options);

// The sweep axes and the goal seek's range, as checked by CheckScenarioOptions.
std::vector<SweepAxis> SweepAxesOf(const ScenarioOptions& options);
GoalSeekRange GoalSeekRangeOf(const ScenarioOptions& options);

}  // namespace miretan
