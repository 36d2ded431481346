// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan command's options. Scripts rely on this interface: keep it stable.

#include <optional>
#include <string>
#include <vector>

#include "calc/run_defaults.h"
#include "cli/scenario_options.h"
#include "settings/settings_tables.h"

namespace miretan {

enum class OutputFormat { Table, Tsv, Csv, Json };

struct CellEdit {
    SettingsTableId table;
    int column;
    int row;
    std::string text;
};

struct PlanOptions {
    int depth = kDefaultDepth;
    int months = kDefaultMonths;
    bool newMode = kDefaultNewMode;
    std::string motivation = kDefaultMotivation;
    std::vector<CellEdit> cells;
    OutputFormat format = OutputFormat::Table;
    std::optional<std::string> xlsxPath;
    std::optional<std::string> pdfPath;
    std::optional<std::string> chartPath;  // .png or .svg
    int chartWidth = 1200;                 // --chart-size WxH
    int chartHeight = 600;
    bool chartSizeSet = false;
    std::string language = "ru";  // of --pdf and --chart: "ru" or "en"
    bool languageSet = false;
    bool summary = false;              // prints the summary lines in place of the table
    std::vector<std::string> explain;  // --explain requests, resolved after the run
    bool pdfExplain = false;           // the report gets the appendix «Как посчитано»
    bool depthSet = false;             // given on the command line: overrides the scenario file
    bool monthsSet = false;
    bool motivationSet = false;
    ScenarioOptions scenario;
    bool help = false;
    bool version = false;
};

// Parses argv[1..]; returns EUsageError for an unknown option, a missing or bad value.
std::optional<EUsageError> ParsePlanOptions(const std::vector<std::string>& args,
                                            PlanOptions& options);

// Applies the --cell edits in order; each must address a cell inside its table.
void ApplyCellEdits(const std::vector<CellEdit>& edits, SettingsTables& tables);

extern const char* const kPlanUsage;

}  // namespace miretan
