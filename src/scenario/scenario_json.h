// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plan files: JSON in UTF-8, extension .mpplan.
//
//   {"format": "miretan-plan", "version": 1,
//    "inputs": {"depth": 3, "months": 12, "motivation": "28,6", "new": false},
//    "tables": {"base": [...], "discount": [...], "premium": [...], "leader": [...],
//               "extra": [...]}}
//
// Each table is a list of its rows from the top, each row a list of the texts of its columns
// from the left: every cell within the table's counts, labels and headers included, so a file
// restores the settings exactly. Members other than these are ignored.
//
// Reading checks the shape and the types only: a cell text is taken as it stands, exactly as if
// it had been typed, including texts the run will reject.

#include <cstddef>
#include <string>
#include <string_view>

#include "scenario/scenario.h"
#include "scenario/scenario_messages.h"

namespace miretan {

inline constexpr std::size_t kMaxScenarioBytes = 1 << 20;  // larger files are refused unread

// The file's text. EScenarioError (naming no file) when a text is not valid UTF-8.
std::string ScenarioToJson(const Scenario& scenario);

// The scenario a file's text describes, or EScenarioError whose message names
// `fileNameForMessages` and the problem.
Scenario ScenarioFromJson(std::string_view source, const std::string& fileNameForMessages);

}  // namespace miretan
