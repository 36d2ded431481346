// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/explain_output.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "model/quoted_text.h"

namespace miretan {
namespace {

using Json = nlohmann::ordered_json;

// Resolves the cells a user asked about to positions in the finished plan table, then renders
// their recorded explanations as Russian text or as JSON. Both renderers walk the same (month,
// row) pairs and ask the recorder for each cell. For a cell that a stopped run did not reach, the
// text says so and the JSON leaves it out. When there is a stop message, both end with the place
// where the run stopped. Small helpers name the enum values and unfold the recorder's nodes, which
// refer to each other by index, into nested JSON.
bool ParseNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

const char* TableName(SourceTable table) {
    switch (table) {
        case SourceTable::Plan:
            return "plan";
        case SourceTable::Base:
            return "base";
        case SourceTable::Discount:
            return "discount";
        case SourceTable::Premium:
            return "premium";
        case SourceTable::Leader:
            return "leader";
        case SourceTable::Extra:
            return "extra";
        case SourceTable::Input:
            return "input";
        case SourceTable::None:
            break;
    }
    return "";
}

// The shape depends on the table: a plan cell is given by row name and month, an input by its name
// alone, the other tables by column and row numbers. A value with no source gives null.
Json Address(const ValueSource& from) {
    switch (from.table) {
        case SourceTable::None:
            return nullptr;
        case SourceTable::Plan:
            return {{"table", "plan"}, {"row", from.name}, {"month", from.column}};
        case SourceTable::Input:
            return {{"table", "input"}, {"name", from.name}};
        default:
            return {{"table", TableName(from.table)}, {"col", from.column}, {"row", from.row}};
    }
}

const char* OperationName(Operation operation) {
    switch (operation) {
        case Operation::Add:
            return "add";
        case Operation::Sub:
            return "sub";
        case Operation::Mul:
            return "mul";
        case Operation::Div:
            return "div";
    }
    return "";
}

// Follows the child indexes down to the leaves, so a node used twice is written out twice. The
// index must be valid: callers test for a negative one, which means no node, before they call.
Json Tree(int at, const std::vector<ExplanationNode>& nodes) {
    const ExplanationNode& node = nodes[at];
    if (node.leaf)
        return {{"text", node.text},
                {"as", node.as == ValueKind::Integer ? "integer" : "decimal"},
                {"name", LeafName(node)},
                {"from", Address(node.from)}};
    // The left operand stays first in "args", which a reader needs for "sub" and "div".
    return {{"op", OperationName(node.operation)},
            {"args", Json::array({Tree(node.left, nodes), Tree(node.right, nodes)})}};
}

const char* FormatName(CellFormat format) {
    switch (format) {
        case CellFormat::Decimal:
            return "decimal";
        case CellFormat::Integer:
            return "integer";
        case CellFormat::Copy:
            return "text";
    }
    return "";
}

// Adds the cause to the stop message when the recorder has one: either a cell whose text could not
// be read or a node whose value went out of range. Without a recorded stop only the message is
// given.
std::string StopWords(const ExplainedCells& explained) {
    const ExplanationRecorder& recorder = *explained.recorder;
    std::string words = "Расчёт остановлен: " + explained.stopMessage + "\n";
    if (!recorder.Stop()) return words;
    const RunStop& stop = *recorder.Stop();
    if (stop.cell) {
        // The failed text never became a node, so a leaf is put together here just to have the
        // cell named in the same way as a recorded one.
        ExplanationNode leaf;
        leaf.text = stop.cellText;
        leaf.from = *stop.cell;
        words += "Не прочитан текст «" + QuoteUserText(stop.cellText) +
                 "»: " + RussianText(NameOfLeaf(leaf, recorder.Settings())) + "\n";
    } else if (stop.node >= 0) {
        const ExplanationNode& node = recorder.Nodes()[stop.node];
        words +=
            "Значение вне диапазона: " + RussianText(ComputationWords(stop.node, recorder.Nodes()));
        // For a leaf the words gain its name, which says where the value came from.
        if (node.leaf) words += " — " + LeafName(node);
        words += "\n";
    }
    return words;
}

}  // namespace

std::optional<std::string> ResolveExplainRequests(const CellTable& plan,
                                                  const std::vector<std::string>& requests,
                                                  std::vector<std::pair<int, int>>& cells) {
    for (const std::string& request : requests) {
        if (request == "all") {
            // Row 0 and column 0 hold headers and labels, so "all" starts at 1 in both directions.
            for (int row = 1; row < plan.RowCount(); ++row)
                for (int month = 1; month < plan.ColCount(); ++month)
                    cells.emplace_back(month, row);
            continue;
        }
        const std::string shown = QuoteUserText(request);
        // The last colon splits, so a label may hold colons itself: "a:b:3" is row "a:b" in month
        // 3.
        const size_t colon = request.rfind(':');
        int month = 0;
        // The colon test must come first: adding 1 to npos wraps round to 0, and the whole request
        // would be parsed as a month.
        if (colon == std::string::npos ||
            !ParseNumber(std::string_view(request).substr(colon + 1), month))
            return "malformed --explain '" + shown + "': expected ROW:MONTH or all";
        // Column 0 is the label column, so a table of 13 columns has months 1 to 12. A negative
        // month parses as a number and is turned down here.
        if (month < 1 || month >= plan.ColCount())
            return "--explain '" + shown + "': the plan has months 1 to " +
                   std::to_string(plan.ColCount() - 1);
        const std::string rowText = request.substr(0, colon);
        int row = -1;
        // Labels are tried before numbers, and the first row with the label wins. A row labelled
        // "5" is therefore found by "5" even when it is not row 5.
        for (int r = 1; r < plan.RowCount() && row < 0; ++r)
            if (plan.GetCell(0, r) == rowText) row = r;
        int index = 0;
        if (row < 0 && ParseNumber(rowText, index) && index >= 1 && index < plan.RowCount())
            row = index;
        if (row < 0) return "--explain '" + shown + "': the plan table has no such row";
        // Cells are added as requests are read, so on an error `cells` already holds those of the
        // earlier requests. A cell asked for twice is kept twice.
        cells.emplace_back(month, row);
    }
    return std::nullopt;
}

std::string FormatExplanationWords(const CellTable& plan, const ExplainedCells& explained) {
    std::string out;
    for (const auto& [month, row] : explained.cells) {
        out += '\n';
        const auto cell = explained.recorder->ExplainCell(plan, month, row);
        if (!cell) {
            out += plan.GetCell(0, row) + ", " + RussianText(MonthWords(month)) +
                   ": расчёт остановлен раньше этой ячейки\n";
            continue;
        }
        out += RussianText(ExplanationWords(*cell, *explained.recorder));
    }
    if (!explained.stopMessage.empty()) out += '\n' + StopWords(explained);
    return out;
}

void AddExplanations(Json& document, const CellTable& plan, const ExplainedCells& explained) {
    const ExplanationRecorder& recorder = *explained.recorder;
    Json list = Json::array();
    for (const auto& [month, row] : explained.cells) {
        const auto cell = recorder.ExplainCell(plan, month, row);
        // The list can thus be shorter than the cells asked for; each entry carries its own row
        // and month, so readers must not match them by position.
        if (!cell) continue;  // not reached by a stopped run
        list.push_back(
            {{"row", cell->row},
             {"month", cell->month},
             {"text", cell->text},
             {"rule", RussianText(RuleWords(cell->rule))},
             {"format", FormatName(cell->format)},
             {"value", cell->node < 0 ? Json(nullptr) : Tree(cell->node, recorder.Nodes())},
             {"empty_because", cell->emptyBecause
                                   ? Json(RussianText(EmptyReasonWords(*cell->emptyBecause)))
                                   : Json(nullptr)}});
    }
    document["explanations"] = std::move(list);
    // A completed run gets no "stopped" key at all, while a stopped one has it even if cell and
    // value are both null.
    if (explained.stopMessage.empty()) return;
    Json cell = nullptr;
    Json value = nullptr;
    if (const auto& stop = recorder.Stop()) {
        if (stop->cell) {
            cell = Address(*stop->cell);
            // Adds the unreadable text to the address object; should the address be null, the JSON
            // library turns it into an object on this access.
            cell["text"] = stop->cellText;
        }
        if (stop->node >= 0) value = Tree(stop->node, recorder.Nodes());
    }
    document["stopped"] = {{"message", explained.stopMessage}, {"cell", cell}, {"value", value}};
}

}  // namespace miretan
