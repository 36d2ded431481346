// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan command's machine-readable outputs: the run as one JSON document, and the summary as
// "name<TAB>text" lines. Every text is the plan table's or SummarizePlan's, unchanged.
//
// Summary names (stable): break_even (the month number, "" when not reached within the
// completed months), completed_months, total_income, last_income, effective_rate (the last
// month's income in percent of that month's personal-group turnover; "" without turnover).

#include <string>

#include "calc/run_inputs.h"
#include "cli/explain_output.h"
#include "model/cell_table.h"
#include "settings/settings_tables.h"

namespace miretan {

// {"inputs": {...}, "rows": [{"label", "cells"}...], "summary": {...}, "completed": bool,
//  "error": message or null}, UTF-8, one line and a line break; with --explain also
//  "explanations" and, for a stopped run, "stopped" (explain_output.h).
std::string FormatJson(const CellTable& plan, const RunInputs& run, const SettingsTables& settings,
                       const std::string& stopMessage, const ExplainedCells* explained = nullptr);

std::string FormatSummary(const CellTable& plan, int depth);

}  // namespace miretan
