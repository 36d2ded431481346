// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scenario: everything a plan is made of (the four inputs and every cell text of the five
// settings tables), as a plan file stores it. A scenario computes nothing; a plan of it is
// always the run (PlanCalculation) on its tables and inputs.

#include <string>

#include "calc/run_defaults.h"
#include "calc/run_inputs.h"
#include "settings/settings_tables.h"

namespace miretan {

struct Scenario {
    int depth = kDefaultDepth;    // kMinDepth..kMaxDepth
    int months = kDefaultMonths;  // kMinMonths..kMaxMonths
    std::string motivation = kDefaultMotivation;
    bool newMode = kDefaultNewMode;
    SettingsTables tables;  // shapes only; DefaultScenario() gives the default texts
};

// The plan the window shows at start: default inputs and default tables.
Scenario DefaultScenario();

// The same inputs and the same text in every cell of the five tables (within their counts).
bool SameScenario(const Scenario& a, const Scenario& b);

// The settings tables in a fixed order with the names plan files and the plan command use.
inline constexpr SettingsTableId kSettingsTableIds[] = {
    SettingsTableId::BaseValues, SettingsTableId::VolumeDiscount, SettingsTableId::Premium,
    SettingsTableId::LeaderBonus, SettingsTableId::ExtraBonus};
const char* SettingsTableName(SettingsTableId id);  // "base", "discount", ...
CellTable& SettingsTable(SettingsTables& tables, SettingsTableId id);
const CellTable& SettingsTable(const SettingsTables& tables, SettingsTableId id);

// Sets every cell text of `to` from `from` with SetCell, as typing them would: views listening
// to `to` see each change. The shapes must be the settings tables' own.
void CopyCellTexts(const SettingsTables& from, SettingsTables& to);

// Detaches every table from its listener: a copied CellTable keeps the original's.
void DetachListeners(SettingsTables& tables);

FixedRunInputs InputsOf(const Scenario& scenario);

}  // namespace miretan
