// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan command's scenario side: the effective scenario of the options (a plan file, then the
// options that override it), and the comparison, goal seek and sweep modes.

#include <optional>

#include "cli/plan_options.h"
#include "scenario/scenario.h"

namespace miretan {

// The plan file of --scenario (or the defaults), then --depth, --months, --new, --motivation and
// the cell edits in order. Throws EScenarioError when the file cannot be opened.
Scenario EffectiveScenario(const PlanOptions& options);

// A goal's month, or an income:M measure's, that the plan does not have: a usage error known
// only once the scenario is read (its month count may come from the plan file).
std::optional<EUsageError> CheckMonthsOfPlan(const PlanOptions& options, const Scenario& scenario);

// Writes --save-scenario if given; false (with the message on stderr) when it failed.
bool SaveRequestedScenario(const PlanOptions& options, const Scenario& scenario);

// The modes other than the plain plan; each returns the exit status.
int RunComparison(const PlanOptions& options);
int RunGoalSeek(const PlanOptions& options, const Scenario& scenario);
int RunSweepCommand(const PlanOptions& options, const Scenario& scenario);

}  // namespace miretan
