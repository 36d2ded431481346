// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_output.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "calc/plan_figures.h"

namespace miretan {
namespace {

using Json = nlohmann::ordered_json;

// Renders a finished or stopped plan as one line of JSON, or its key figures as lines of name, tab
// and text. Both forms read the figures back from the plan table and take them from one list of
// fields, so their names, order and texts agree. A missing break-even month is an empty text, not
// a missing field.
std::vector<std::pair<std::string, std::string>> SummaryFields(const PlanSummary& summary) {
    return {
        {"break_even", summary.breakEvenMonth ? std::to_string(*summary.breakEvenMonth) : ""},
        {"completed_months", std::to_string(summary.completedMonths)},
        {"total_income", summary.totalIncome},
        {"last_income", summary.lastIncome},
        {"effective_rate", summary.effectiveRate},
    };
}

}  // namespace

// An empty stop message is what marks a completed run: it sets "completed" to true and "error" to
// null. `explained` may be null, and the document then has no explanations.
std::string FormatJson(const CellTable& plan, const RunInputs& run, const SettingsTables& settings,
                       const std::string& stopMessage, const ExplainedCells* explained) {
    // Starting from an array makes a table without rows come out as [] and not as null.
    Json base = Json::array();
    const CellTable& values = settings.BaseValuesTable;
    for (int r = 0; r < values.RowCount(); ++r)
        base.push_back({{"label", values.GetCell(0, r)}, {"text", values.GetCell(1, r)}});
    Json inputs = {{"depth", run.Depth()},
                   {"months", run.MonthCount()},
                   {"new", run.NewMode()},
                   {"motivation", run.MotivationPercent()},
                   {"base_values", base}};

    Json rows = Json::array();
    // Row 0 is included, so the header row is the first entry of "rows"; column 0 goes into
    // "label" and the cells start at column 1.
    for (int r = 0; r < plan.RowCount(); ++r) {
        Json cells = Json::array();
        for (int c = 1; c < plan.ColCount(); ++c) cells.push_back(plan.GetCell(c, r));
        rows.push_back({{"label", plan.GetCell(0, r)}, {"cells", cells}});
    }

    const PlanSummary figures = SummarizePlan(ReadPlanFigures(plan, run.Depth()));
    Json summary = Json::object();
    for (const auto& [name, text] : SummaryFields(figures)) summary[name] = text;
    summary["break_even_caption"] = BreakEvenCaption(figures);

    Json document = {{"inputs", inputs},
                     {"rows", rows},
                     {"summary", summary},
                     {"completed", stopMessage.empty()},
                     {"error", stopMessage.empty() ? Json(nullptr) : Json(stopMessage)}};
    // Added last because the ordered JSON type keeps keys in the order of insertion, so the
    // explanations follow the plan's own fields.
    if (explained) AddExplanations(document, plan, *explained);
    // Texts the run wrote are UTF-8; a --cell text that is not comes out replaced, not thrown.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string FormatSummary(const CellTable& plan, int depth) {
    std::string out;
    // The fields hold their own copies of the texts, so they do not depend on the temporary
    // summary they were made from.
    for (const auto& [name, text] : SummaryFields(SummarizePlan(ReadPlanFigures(plan, depth)))) {
        out += name;
        out += '\t';
        out += text;
        out += '\n';
    }
    return out;
}

}  // namespace miretan
