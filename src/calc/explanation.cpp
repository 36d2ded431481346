// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/explanation.h"

namespace miretan {

int ExplanationRecorder::Leaf(const std::string& text, ValueKind as, const Words& name,
                              const ValueSource& from) {
    ExplanationNode node;
    node.text = text;
    node.as = as;
    node.from = from;
    node.words = name;
    // Named when shown, from the source alone; only the settings' texts are kept now.
    if (name.IsVerbatim() && name.Text().empty() && NameReadsSettings(from.table))
        node.words = NameOfLeaf(node, settings_);
    nodes_.push_back(std::move(node));
    return static_cast<int>(nodes_.size()) - 1;
}

int ExplanationRecorder::Combine(Operation operation, int left, int right) {
    ExplanationNode node;
    node.leaf = false;
    node.operation = operation;
    node.left = left;
    node.right = right;
    nodes_.push_back(std::move(node));
    return static_cast<int>(nodes_.size()) - 1;
}

void ExplanationRecorder::Tell(int column, const std::string& label, Told told) {
    auto [at, inserted] = told_.try_emplace({column, label}, told);
    if (!inserted) {
        twice_.emplace_back(column, label);
        at->second = told;
    }
}

void ExplanationRecorder::Wrote(int column, int /*row*/, const std::string& label, int node,
                                CellFormat format, CellRule rule) {
    Tell(column, label, {rule, format, node, std::nullopt});
}

void ExplanationRecorder::LeftEmpty(int column, int /*row*/, const std::string& label,
                                    CellRule rule, EmptyReason why) {
    Tell(column, label, {rule, CellFormat::Decimal, -1, why});
}

void ExplanationRecorder::StoppedReading(const ValueSource& cell, const std::string& text) {
    // A plan cell that holds a copied text stands for the cell it was copied from.
    ValueSource source = cell;
    for (int hops = 0; source.table == SourceTable::Plan && hops < 4; ++hops) {
        const auto told = told_.find({source.column, source.name});
        if (told == told_.end() || told->second.format != CellFormat::Copy || told->second.node < 0)
            break;
        source = nodes_[told->second.node].from;
    }
    stop_ = RunStop{source, text, -1};
}

void ExplanationRecorder::StoppedAt(int node) { stop_ = RunStop{std::nullopt, {}, node}; }

std::optional<CellExplanation> ExplanationRecorder::ExplainCell(const CellTable& plan, int column,
                                                                int row) const {
    const std::string& label = plan.GetCell(0, row);
    const auto told = told_.find({column, label});
    if (told == told_.end()) return std::nullopt;
    CellExplanation cell;
    cell.month = column;
    cell.row = label;
    cell.text = plan.GetCell(column, row);
    cell.rule = told->second.rule;
    cell.format = told->second.format;
    cell.node = told->second.node;
    cell.emptyBecause = told->second.why;
    return cell;
}

std::vector<CellExplanation> ExplanationRecorder::Explain(const CellTable& plan) const {
    std::vector<CellExplanation> cells;
    for (int row = 1; row < plan.RowCount(); ++row)
        for (int column = 1; column < plan.ColCount(); ++column)
            if (auto cell = ExplainCell(plan, column, row)) cells.push_back(std::move(*cell));
    return cells;
}

}  // namespace miretan
