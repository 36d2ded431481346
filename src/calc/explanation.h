// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanations of a run: an observer that records what the run tells (run_observer.h) and
// gives, after the run, one explanation per cell of every month column of the finished table,
// with the words that describe them. Everything is the run's own texts; nothing is computed again.

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/run_observer.h"
#include "model/cell_table.h"
#include "settings/settings_tables.h"

namespace miretan {

// A node of a computation: an operation on two nodes, or a leaf (a text as the run read it).
struct ExplanationNode {
    bool leaf = true;
    Operation operation = Operation::Add;
    int left = -1;
    int right = -1;
    std::string text;
    ValueKind as = ValueKind::Integer;
    std::string name;
    ValueSource from;  // SourceTable::None: a constant or a value the run keeps
};

struct CellExplanation {
    int month = 0;
    std::string row;   // the row's label
    std::string text;  // the cell's text
    CellRule rule = CellRule::Registrations;
    CellFormat format = CellFormat::Decimal;
    int node = -1;  // the value's tree; -1 for an empty cell
    std::optional<EmptyReason> emptyBecause;
};

// Where a stopped run stopped: the cell whose text could not be read, or the operation that
// overflowed.
struct RunStop {
    std::optional<ValueSource> cell;
    std::string cellText;
    int node = -1;
};

class ExplanationRecorder final : public RunObserver {
public:
    explicit ExplanationRecorder(const SettingsTables& settings) : settings_(settings) {}

    int Leaf(const std::string& text, ValueKind as, const std::string& name,
             const ValueSource& from) override;
    int Combine(Operation operation, int left, int right) override;
    void Wrote(int column, int row, const std::string& label, int node, CellFormat format,
               CellRule rule) override;
    void LeftEmpty(int column, int row, const std::string& label, CellRule rule,
                   EmptyReason why) override;
    void StoppedReading(const ValueSource& cell, const std::string& text) override;
    void StoppedAt(int node) override;

    // Every cell of every month column of `plan` (below the month header) that the run told of,
    // row by row; a cell it did not tell of (a stopped run's cells not reached) is left out.
    std::vector<CellExplanation> Explain(const CellTable& plan) const;
    std::optional<CellExplanation> ExplainCell(const CellTable& plan, int column, int row) const;
    // The nodes with their texts and names, made at the first call (and for nodes recorded since).
    const std::vector<ExplanationNode>& Nodes() const;
    ExplanationNode Node(int at) const;
    const std::optional<RunStop>& Stop() const { return stop_; }
    // Cells told of more than once, by (month, label): a fault of the run's telling.
    const std::vector<std::pair<int, std::string>>& ToldTwice() const { return twice_; }
    const SettingsTables& Settings() const { return settings_; }

private:
    // A node as recorded, without strings: an operation's operands, or a leaf's text (a range of
    // texts_) and its name and source name (indices into names_, -1 for none). A leaf named by
    // its source alone gets its name when the nodes are made; a leaf whose name reads the
    // settings is named at once, since the settings may change after the run.
    struct Packed {
        int32_t first = -1;   // an operation's left node; a leaf's text offset
        int32_t second = -1;  // an operation's right node; a leaf's source column
        int32_t row = 0;      // a leaf's source row
        int32_t textLength = 0;
        int32_t name = -1;
        int32_t sourceName = -1;
        int8_t operation = -1;  // -1 for a leaf
        ValueKind as = ValueKind::Integer;
        SourceTable table = SourceTable::None;
    };
    struct Told {
        CellRule rule;
        CellFormat format;
        int node;
        std::optional<EmptyReason> why;
    };
    int Intern(std::string_view text);
    int Interned(std::string_view text) const;  // -1 when never interned
    ValueSource SourceOf(const Packed& leaf) const;
    void Tell(int column, const std::string& label, Told told);

    const SettingsTables& settings_;
    std::vector<Packed> packed_;
    std::string texts_;
    std::deque<std::string> names_;  // a deque keeps the views of nameIndex_ valid
    std::unordered_map<std::string_view, int> nameIndex_;
    std::unordered_map<int64_t, int> settingsNames_;  // by table, column and row
    std::map<std::pair<int, int>, Told> told_;        // by month and interned label
    std::vector<std::pair<int, std::string>> twice_;
    std::optional<RunStop> stop_;
    mutable std::mutex madeLock_;
    mutable std::vector<ExplanationNode> made_;
};

// The words (explanation_words.cpp). The leaf's name as a reader reads it: where it came from.
std::string NameOfLeaf(const ExplanationNode& leaf, const SettingsTables& settings);
std::string RuleWords(CellRule rule);
std::string EmptyReasonWords(EmptyReason why);
// The computation written out with the operand texts, in the order performed:
// «Стартовая премия, 2-й месяц = 2 структуры 1-й линии в 1-м месяце × 2 % × 60,00 ÷ 100 = 2,40».
std::string FormulaWords(const CellExplanation& cell, const std::vector<ExplanationNode>& nodes);
// A computation alone, written out as FormulaWords writes it.
std::string ComputationWords(int node, const std::vector<ExplanationNode>& nodes);
// The explanation in words, a few lines: the formula (or why the cell is empty) and the rule.
std::string ExplanationWords(const CellExplanation& cell, const ExplanationRecorder& recorder);
// The explanations of every cell of one month column, in words, one block per cell row by row:
// the report's appendix.
std::vector<std::string> MonthExplanationWords(const CellTable& plan,
                                               const ExplanationRecorder& recorder, int month);
// The operands of a computation with an address, in the order the formula shows them.
std::vector<int> AddressedLeaves(int node, const std::vector<ExplanationNode>& nodes);
// Ordinal forms: «2-й месяц», «в 1-м месяце».
std::string MonthWords(int month);

}  // namespace miretan
