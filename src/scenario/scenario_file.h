// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening and saving plan files. Both throw EScenarioError with a message that names the file
// (as the caller gave its path) and the problem; a failure changes nothing of the caller's.

#include <string>

#include "scenario/scenario.h"
#include "scenario/scenario_messages.h"

namespace miretan {

// Refuses a file over 1 MiB before reading it whole.
Scenario LoadScenarioFile(const std::string& path);

// Atomic: a temporary file in the target's folder is written, flushed to the disk, read back and
// checked to open as the same scenario, then renamed over the target. On failure the old file
// stays as it was and no temporary file is left.
void SaveScenarioFile(const Scenario& scenario, const std::string& path);

}  // namespace miretan
