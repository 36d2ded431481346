// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --explain: the cells asked for, found in the finished table, and their explanations in words
// (after the table) or as JSON (in the plan's document). The shape of the JSON is in README.md.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/explanation.h"
#include "model/cell_table.h"

namespace miretan {

// What --explain asked for, resolved against the finished table.
struct ExplainedCells {
    const ExplanationRecorder* recorder = nullptr;
    std::vector<std::pair<int, int>> cells;  // (month column, row), in the order asked
    std::string stopMessage;                 // the stopped run's message, "" when it completed
};

// The cells of `requests` ("all", or ROW:MONTH with ROW a row's label or index in the table as
// printed, MONTH 1..M); an error message when one names no cell of the table.
std::optional<std::string> ResolveExplainRequests(const CellTable& plan,
                                                  const std::vector<std::string>& requests,
                                                  std::vector<std::pair<int, int>>& cells);

// One explanation after another, a blank line between them; then where a stopped run stopped.
std::string FormatExplanationWords(const CellTable& plan, const ExplainedCells& explained);

// Adds the "explanations" array and, for a stopped run, the "stopped" object to the plan's
// document.
void AddExplanations(nlohmann::ordered_json& document, const CellTable& plan,
                     const ExplainedCells& explained);

}  // namespace miretan
