// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/explanation.h"

namespace miretan {

namespace {

// Packs a cell into one integer: the row in bits 0 to 28, the column in bits 29 to 57, the table
// above them. The masks keep a negative column or row inside its own field; -1 becomes 536870911
// instead of setting the table's bits.
int64_t SettingsKey(const ValueSource& from) {
    return (int64_t{static_cast<int>(from.table)} << 58) |
           (int64_t{from.column & 0x1FFFFFFF} << 29) | int64_t{from.row & 0x1FFFFFFF};
}

}  // namespace

int ExplanationRecorder::Intern(std::string_view label) {
    if (const auto found = labelIndex_.find(label); found != labelIndex_.end())
        return found->second;
    const int index = static_cast<int>(labels_.size());
    // The index entry is made from the stored label, not from the caller's view, whose characters
    // may be gone after the call.
    labels_.emplace_back(label);
    labelIndex_.emplace(labels_.back(), index);
    return index;
}

int ExplanationRecorder::Interned(std::string_view label) const {
    const auto found = labelIndex_.find(label);
    // Stored labels count from 0, so -1 matches no key in told_. Lookups can pass it on without a
    // check of their own.
    return found == labelIndex_.end() ? -1 : found->second;
}

ValueSource ExplanationRecorder::SourceOf(const Packed& leaf) const {
    if (leaf.operation >= 0) return {};
    // In a leaf, second holds the column. In an operation it holds the right operand, which is why
    // operations are turned away first.
    return {leaf.table, leaf.second, leaf.row,
            leaf.label < 0 ? std::string() : labels_[static_cast<size_t>(leaf.label)]};
}

int ExplanationRecorder::Leaf(const std::string& text, ValueKind as, const Words& name,
                              const ValueSource& from) {
    Packed leaf;
    // All leaf texts share one string, so the offset must be taken before the text is appended.
    leaf.first = static_cast<int32_t>(texts_.size());
    leaf.textLength = static_cast<int32_t>(text.size());
    texts_ += text;
    leaf.as = as;
    leaf.table = from.table;
    leaf.second = from.column;
    leaf.row = from.row;
    if (!from.name.empty()) leaf.label = Intern(from.name);
    // Words given by the caller win. Only an empty verbatim name falls through to the name worked
    // out from the settings.
    if (!name.IsVerbatim() || !name.Text().empty()) {
        leaf.words = static_cast<int32_t>(words_.size());
        words_.push_back(name);
    } else if (NameReadsSettings(from.table)) {
        // Named now, once per settings cell: the settings' texts may change after the run.
        const auto [at, inserted] = settingsWords_.try_emplace(SettingsKey(from), -1);
        if (inserted) {
            ExplanationNode named;
            named.text = text;
            named.as = as;
            named.from = from;
            at->second = static_cast<int>(words_.size());
            words_.push_back(NameOfLeaf(named, settings_));
        }
        leaf.words = at->second;
    }
    packed_.push_back(leaf);
    return static_cast<int>(packed_.size()) - 1;
}

// Operands are indexes returned by earlier calls, so they come before their operation: two leaves
// at 0 and 1 combine into node 2. A non-negative operation is what marks a node as not a leaf.
int ExplanationRecorder::Combine(Operation operation, int left, int right) {
    Packed node;
    node.operation = static_cast<int8_t>(operation);
    node.first = left;
    node.second = right;
    packed_.push_back(node);
    return static_cast<int>(packed_.size()) - 1;
}

ExplanationNode ExplanationRecorder::Node(int at) const {
    const Packed& packed = packed_[static_cast<size_t>(at)];
    ExplanationNode node;
    if (packed.operation >= 0) {
        node.leaf = false;
        node.operation = static_cast<Operation>(packed.operation);
        node.left = packed.first;
        node.right = packed.second;
        return node;
    }
    node.text.assign(texts_, static_cast<size_t>(packed.first),
                     static_cast<size_t>(packed.textLength));
    node.as = packed.as;
    node.from = SourceOf(packed);
    if (packed.words >= 0) node.words = words_[static_cast<size_t>(packed.words)];
    return node;
}

const std::vector<ExplanationNode>& ExplanationRecorder::Nodes() const {
    // The nodes are expanded on demand from a const method, so the lock keeps two readers from
    // filling made_ together. Recording takes no lock and must not overlap with this.
    const std::lock_guard<std::mutex> lock(madeLock_);
    made_.reserve(packed_.size());
    // Only the nodes added since the last call are expanded: with 5 made and 8 packed, the loop
    // adds 5, 6 and 7.
    for (size_t at = made_.size(); at < packed_.size(); ++at)
        made_.push_back(Node(static_cast<int>(at)));
    return made_;
}

void ExplanationRecorder::Tell(int column, const std::string& label, Told told) {
    // The key is the month's column and the row's label, not the row number, so an entry is still
    // found after its row moves. When a cell is told twice the later entry wins and the pair is
    // noted in twice_.
    auto [at, inserted] = told_.try_emplace({column, Intern(label)}, told);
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
    // With node -1 there is no value to format, so Decimal is only a filler here.
    Tell(column, label, {rule, CellFormat::Decimal, -1, why});
}

void ExplanationRecorder::StoppedReading(const ValueSource& cell, const std::string& text) {
    // A plan cell that holds a copied text stands for the cell it was copied from.
    ValueSource source = cell;
    // Each hop goes from a copied plan cell to the leaf it was copied from. It ends at a source
    // outside the plan, at a cell that was not a plain copy, or after four hops.
    for (int hops = 0; source.table == SourceTable::Plan && hops < 4; ++hops) {
        const auto told = told_.find({source.column, Interned(source.name)});
        if (told == told_.end() || told->second.format != CellFormat::Copy || told->second.node < 0)
            break;
        source = SourceOf(packed_[static_cast<size_t>(told->second.node)]);
    }
    stop_ = RunStop{source, text, -1};
}

// A stop in arithmetic has a node but no source cell or text, the reverse of StoppedReading.
// Either one replaces an earlier stop.
void ExplanationRecorder::StoppedAt(int node) { stop_ = RunStop{std::nullopt, {}, node}; }

std::optional<CellExplanation> ExplanationRecorder::ExplainCell(const CellTable& plan, int column,
                                                                int row) const {
    // The label is read from the plan at this row, so the plan passed in must carry the labels
    // used during recording.
    const std::string& label = plan.GetCell(0, row);
    const auto told = told_.find({column, Interned(label)});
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

}  // namespace miretan
