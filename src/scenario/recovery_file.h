// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's recovery file: the plan as it stood at the last change that was not saved, with the
// name of its plan file and the time of that change. It is a plan file (it opens as one, and is
// read with a plan file's checks) with one member more:
//
//   "recovery": {"file": "/home/u/plan.mpplan", "changed": "2026-12-18T23:10:44Z"}
//
// "file" is "" for a plan never saved; "changed" is UTC in ISO 8601, as the window wrote it.

#include <string>

#include "scenario/scenario.h"
#include "scenario/scenario_messages.h"

namespace miretan {

struct Recovery {
    Scenario scenario;
    std::string planFile;  // UTF-8, as the window names the file; "" when there is none
    std::string changed;   // the time of the last change
};

// Written as SaveScenarioFile writes a plan: atomically, read back and checked; EScenarioError
// on failure, the old file unchanged.
void SaveRecoveryFile(const Recovery& recovery, const std::string& path);

// EScenarioError naming the file when it cannot be read, is not a plan or has no recovery note.
Recovery LoadRecoveryFile(const std::string& path);

}  // namespace miretan
