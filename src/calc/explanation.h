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
#include "platform/words.h"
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
    // The leaf's name as the run gave it, or as the settings said at the run's time; empty when
    // its source names it alone (a plan cell, an input): LeafNameWords has it either way.
    Words words;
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

    int Leaf(const std::string& text, ValueKind as, const Words& name,
             const ValueSource& from) override;
    int Combine(Operation operation, int left, int right) override;
    void Wrote(int column, int row, const std::string& label, int node, CellFormat format,
               CellRule rule) override;
    void LeftEmpty(int column, int row, const std::string& label, CellRule rule,
                   EmptyReason why) override;
    void StoppedReading(const ValueSource& cell, const std::string& text) override;
    void StoppedAt(int node) override;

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
    // texts_), its source's label (an index into labels_) and the name the run gave it or the
    // settings said (an index into words_); -1 for none. A leaf named by its source alone is
    // named when shown, as every leaf is worded then.
    struct Packed {
        int32_t first = -1;   // an operation's left node; a leaf's text offset
        int32_t second = -1;  // an operation's right node; a leaf's source column
        int32_t row = 0;      // a leaf's source row
        int32_t textLength = 0;
        int32_t words = -1;
        int32_t label = -1;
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
    int Intern(std::string_view label);
    int Interned(std::string_view label) const;  // -1 when never interned
    ValueSource SourceOf(const Packed& leaf) const;
    void Tell(int column, const std::string& label, Told told);

    const SettingsTables& settings_;
    std::vector<Packed> packed_;
    std::string texts_;
    std::deque<std::string> labels_;  // a deque keeps the views of labelIndex_ valid
    std::unordered_map<std::string_view, int> labelIndex_;
    std::vector<Words> words_;
    std::unordered_map<int64_t, int> settingsWords_;  // by table, column and row
    std::map<std::pair<int, int>, Told> told_;        // by month and interned label
    std::vector<std::pair<int, std::string>> twice_;
    std::optional<RunStop> stop_;
    mutable std::mutex madeLock_;
    mutable std::vector<ExplanationNode> made_;
};

// The words (explanation_words.cpp), made when they are shown: the plan command prints their
// RussianText, the window and the report word them in their language. The leaf's name as a
// reader reads it: where it came from.
Words NameOfLeaf(const ExplanationNode& leaf, const SettingsTables& settings);
// Whether NameOfLeaf reads the settings for a leaf from this source (their texts may change after
// the run, so the recorder names such leaves as it records them).
bool NameReadsSettings(SourceTable table);
// A recorded leaf's name, and the same in Russian as the plan command prints it.
Words LeafNameWords(const ExplanationNode& leaf);
std::string LeafName(const ExplanationNode& leaf);
Words RuleWords(CellRule rule);
Words EmptyReasonWords(EmptyReason why);
// How the value became text: «Записано целым числом.».
Words FormatWords(CellFormat format);
// The computation written out with the operand texts, in the order performed:
// «Стартовая премия, 2-й месяц = 2 структуры 1-й линии в 1-м месяце × 2 % × 60,00 ÷ 100 = 2,40».
Words FormulaWords(const CellExplanation& cell, const std::vector<ExplanationNode>& nodes);
// A computation alone, written out as FormulaWords writes it.
Words ComputationWords(int node, const std::vector<ExplanationNode>& nodes);
// The operands with an address, each text and name once, in the order the formula shows them.
std::vector<int> ListedOperands(int node, const std::vector<ExplanationNode>& nodes);
// An operand as its line names it: «60,00 — name».
Words OperandWords(const ExplanationNode& leaf);
// The explanation in words, a few lines: the formula (or why the cell is empty) and the rule.
Words ExplanationWords(const CellExplanation& cell, const ExplanationRecorder& recorder);
// The explanations of every cell of one month column, in words, one block per cell row by row:
// the report's appendix.
std::vector<Words> MonthExplanationWords(const CellTable& plan, const ExplanationRecorder& recorder,
                                         int month);
// The operands of a computation with an address, in the order the formula shows them.
std::vector<int> AddressedLeaves(int node, const std::vector<ExplanationNode>& nodes);
// Ordinal forms: «2-й месяц».
Words MonthWords(int month);

}  // namespace miretan
