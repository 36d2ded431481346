// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every step of a run works on: the plan table, the settings, the window's inputs and the
// run state. Values are read from their texts at each use; the scale lookups and the settings'
// base values are read once a run (ReadOnce), since the tables cannot change while it runs, and
// the values of the other texts read most often are remembered while their text stays
// (Remembered).
//
// A figure the run writes keeps beside its text the value that reading that text gives (a
// fixed-form decimal: its hundredths over 100, exactly what ParseDecimal makes of it; an integer:
// itself), and a later read of that cell as the same kind uses it. Every other cell (texts copied
// from the settings, exponent forms, cells read as the other kind) is read from its text.
//
// The steps compute on terms (run_terms.h) through the arithmetic here. The context, and every
// step with it, is compiled twice from the same source: ExplainingRun tells an observer every
// read value as a leaf and every operation as a node, in the order performed, and every cell
// written or left empty; PlainRun computes only the values and holds no code of the observer.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "calc/run_observer.h"
#include "calc/run_terms.h"
#include "calc/scale_lookup.h"
#include "model/cell_table.h"
#include "model/checked_arithmetic.h"
#include "model/decimal_format.h"
#include "model/numeric_text.h"

namespace miretan {

// The value of a text read before, for as long as the text is the same: reading a number is a
// pure function of its text. A text that fails is never remembered; its failure ends the run.
template <typename Value, Value (*Parse)(std::string_view)>
class Remembered {
public:
    Value Of(const std::string& text) {
        if (!known_ || text != text_) {
            value_ = Parse(text);
            text_ = text;
            known_ = true;
        }
        return value_;
    }

private:
    bool known_ = false;
    std::string text_;
    Value value_{};
};

using RememberedDecimal = Remembered<Extended, ParseDecimal>;

// The value of a settings cell, read from its text when first asked: the settings cannot change
// while a run runs, so the text is not looked at again. A text that fails ends the run at its
// first reading, as it would at every one.
template <typename Value, Value (*Parse)(std::string_view)>
class ReadOnce {
public:
    Value Of(std::string_view text) {
        if (!known_) {
            value_ = Parse(text);
            known_ = true;
        }
        return value_;
    }

private:
    bool known_ = false;
    Value value_{};
};

using SettingDecimal = ReadOnce<Extended, ParseDecimal>;
using SettingInteger = ReadOnce<int32_t, ParseInteger>;

template <bool Explains>
class RunContext {
public:
    static constexpr bool kExplains = Explains;

    RunContext(CellTable& plan, const SettingsTables& settings, const RunInputs& inputs,
               RunState& state, RunObserver* observer = nullptr)
        : plan_(plan),
          settings_(settings),
          inputs_(inputs),
          state_(state),
          observer_(observer),
          depth_(inputs.Depth()),
          months_(inputs.MonthCount()),
          knownCols_(plan.ColCount()),
          knownCells_(std::min(plan.ColCount() * plan.RowCount(), kMostCells)),
          scales_(settings, observer) {
        leaderPercents_.reserve(kMaxMonths);
    }

    RunState& State() { return state_; }
    const RunState& State() const { return state_; }
    // The plan table was laid out for these two, so they hold for the whole run.
    int Depth() const { return depth_; }
    int Months() const { return months_; }
    bool NewMode() const { return inputs_.NewMode(); }

    // The field is read at each use; its text is read again only when it differs.
    DecTerm MotivationPercent() {
        if constexpr (Explains) return MotivationTelling();
        return DecTerm(motivation_.Of(inputs_.MotivationPercent()));
    }
    // LeaderBonusTable cell (column, row), read from its text when first asked in the run.
    // A run reads only a few of them, so they are kept in a short list.
    DecTerm LeaderBonusPercent(int column, int row) {
        if constexpr (Explains) return LeaderBonusTelling(column, row);
        return DecTerm(LeaderBonusPercentValue(column, row));
    }

    // The layout writes the last row and column, so the table's storage covers the whole shape
    // and writes during the run never move the texts that references point to.
    const std::string& Cell(int column, int row) const { return plan_.GetCell(column, row); }
    bool IsEmpty(int column, int row) const { return Cell(column, row).empty(); }
    IntTerm ReadInteger(int column, int row) const {
        if constexpr (Explains) return ReadIntegerTelling(column, row);
        const int at = KnownAt(column, row);
        if (at >= 0 && knownKinds_[at] == Kind::Integer) return {knownNumbers_[at].integer, -1};
        return {ParseInteger(Cell(column, row)), -1};
    }
    DecTerm ReadDecimal(int column, int row) const {
        if constexpr (Explains) return ReadDecimalTelling(column, row);
        const int at = KnownAt(column, row);
        if (at >= 0 && knownKinds_[at] == Kind::Decimal) return DecTerm(knownNumbers_[at].decimal);
        return DecTerm(ParseDecimal(Cell(column, row)));
    }

    // A number the run uses that no cell holds: a constant of the rules or a value it keeps.
    IntTerm Constant(int32_t value, const Phrase& name) const {
        if constexpr (Explains) return {value, KeptLeaf(value, name, {})};
        return {value, -1};
    }
    // The name's numbers fill its pattern; a run without an observer makes no words of them.
    IntTerm Kept(int32_t value, const Phrase& name, std::initializer_list<int> numbers = {}) const {
        if constexpr (Explains) return {value, KeptLeaf(value, name, numbers)};
        return {value, -1};
    }
    // The leaf of a text the run copies without reading it: a plan cell or a base value.
    int CopiedText(SourceTable table, int column, int row) const {
        if constexpr (Explains) return CopiedTextLeaf(table, column, row);
        return -1;
    }

    IntTerm Add(IntTerm a, IntTerm b) {
        return Combine(Operation::Add, a, b, [](int32_t x, int32_t y) { return AddInt(x, y); });
    }
    IntTerm Mul(IntTerm a, IntTerm b) {
        return Combine(Operation::Mul, a, b, [](int32_t x, int32_t y) { return MulInt(x, y); });
    }
    DecTerm Add(DecTerm a, DecTerm b) {
        return Combine(Operation::Add, a, b,
                       [](Extended x, Extended y) { return miretan::Add(x, y); });
    }
    DecTerm Sub(DecTerm a, DecTerm b) {
        return Combine(Operation::Sub, a, b,
                       [](Extended x, Extended y) { return miretan::Sub(x, y); });
    }
    DecTerm Mul(DecTerm a, DecTerm b) {
        return Combine(Operation::Mul, a, b,
                       [](Extended x, Extended y) { return miretan::Mul(x, y); });
    }
    DecTerm Div(DecTerm a, DecTerm b) {
        return Combine(Operation::Div, a, b,
                       [](Extended x, Extended y) { return miretan::Div(x, y); });
    }

    // A step that is no operation of a tree (a rounding) and may fail: the observer is told the
    // term it failed on.
    template <typename Step>
    auto Telling(const DecTerm& on, Step step) -> decltype(step()) {
        try {
            return step();
        } catch (...) {
            observer_->StoppedAt(on.node);
            throw;
        }
    }

    // Writes a text read elsewhere unchanged; `from` is the term that read it.
    void Copy(int column, int row, const std::string& text, int from, CellRule rule) {
        plan_.SetCell(column, row, text);
        if (const int at = KnownAt(column, row); at >= 0) knownKinds_[at] = Kind::Text;
        if constexpr (Explains) TellWrote(column, row, from, CellFormat::Copy, rule);
    }
    void WriteInteger(int column, int row, IntTerm term, CellRule rule) {
        plan_.SetCell(column, row, FormatIntegerText(term.value).View());
        if (const int at = KnownAt(column, row); at >= 0) {
            knownKinds_[at] = Kind::Integer;
            knownNumbers_[at].integer = term.value;
        }
        if constexpr (Explains) TellWrote(column, row, term.node, CellFormat::Integer, rule);
    }
    void WriteDecimal(int column, int row, DecTerm term, CellRule rule) {
        const FormattedDecimal formatted = FormatDecimalParts(term.value);
        plan_.SetCell(column, row, formatted.text);
        if (const int at = KnownAt(column, row); at >= 0) {
            knownKinds_[at] = formatted.fixed ? Kind::Decimal : Kind::Text;
            knownNumbers_[at].decimal = ValueOfCents(formatted.cents);
        }
        if constexpr (Explains) TellWrote(column, row, term.node, CellFormat::Decimal, rule);
    }
    void LeaveEmpty(int column, int row, CellRule rule, EmptyReason why) const {
        if constexpr (Explains) observer_->LeftEmpty(column, row, Label(row), rule, why);
    }

    const CellTable& Plan() const { return plan_; }
    CellTable& Plan() { return plan_; }
    const SettingsTables& Settings() const { return settings_; }

    const std::string& RegistrationsText() const {
        return settings_.BaseValuesTable.GetCell(kValueColumn, kRegistrationsPerMonthRow);
    }
    IntTerm RegistrationsAsInteger() {
        if constexpr (Explains) return RegistrationsIntegerTelling();
        return {registrationsInteger_.Of(RegistrationsText()), -1};
    }
    DecTerm RegistrationsAsDecimal() {
        if constexpr (Explains) return BaseTelling(kRegistrationsPerMonthRow, registrations_);
        return DecTerm(registrations_.Of(RegistrationsText()));
    }
    DecTerm StartSum() {
        if constexpr (Explains) return BaseTelling(kStartSumRow, startSum_);
        return DecTerm(startSum_.Of(settings_.BaseValuesTable.GetCell(kValueColumn, kStartSumRow)));
    }
    DecTerm MonthlyPersonalTurnover() {
        if constexpr (Explains) return BaseTelling(kMonthlyPersonalTurnoverRow, personalTurnover_);
        return DecTerm(personalTurnover_.Of(
            settings_.BaseValuesTable.GetCell(kValueColumn, kMonthlyPersonalTurnoverRow)));
    }

    // The personal-group turnover of a month, as text, as value and as term.
    const std::string& TurnoverText(int month) const {
        return Cell(month, PersonalGroupTurnoverRow(Depth()));
    }
    Extended Turnover(int month) {
        const int at = KnownAt(month, PersonalGroupTurnoverRow(Depth()));
        if (at >= 0 && knownKinds_[at] == Kind::Decimal) return knownNumbers_[at].decimal;
        if constexpr (Explains) return TurnoverTelling(month);
        return turnovers_[month].Of(TurnoverText(month));
    }
    DecTerm TurnoverTerm(int month) {
        if constexpr (Explains) return TurnoverTermTelling(month);
        return DecTerm(Turnover(month));
    }

    // The scale lookups for the turnover of a month, as texts, as values and as terms.
    const std::string& DiscountPercent(int month) {
        return scales_.DiscountPercent(DiscountRowOf(month));
    }
    Extended DiscountPercentValue(int month) {
        DiscountOfMonth& known = discountRows_[month];
        DiscountRowOf(month);
        if (!known.percentRead) {
            known.percent = scales_.DiscountPercentValue(known.row);
            known.percentRead = true;
        }
        return known.percent;
    }
    DecTerm DiscountPercentTerm(int month) {
        if constexpr (Explains) return DiscountPercentTelling(month);
        return DecTerm(DiscountPercentValue(month));
    }
    // The premium percent of `column` for the month's discount percent.
    Extended PremiumPercentValue(int month, int column) {
        const Extended percent = DiscountPercentValue(month);
        DiscountOfMonth& known = discountRows_[month];
        if (known.premiumRow < 0) known.premiumRow = scales_.PremiumRow(percent);
        return scales_.PremiumPercentValue(known.premiumRow, column);
    }
    DecTerm PremiumPercentTerm(int month, int column) {
        if constexpr (Explains) return PremiumPercentTelling(month, column);
        return DecTerm(PremiumPercentValue(month, column));
    }

private:
    enum class Kind : uint8_t { Text, Integer, Decimal };
    // Left uninitialised: a number is read only where its kind says it was written.
    union KnownNumber {
        int32_t integer;
        Extended decimal;
    };
    // The index of a cell inside the laid-out shape (the run writes nowhere else), else -1.
    int KnownAt(int column, int row) const {
        if (column < 0 || row < 0 || column >= knownCols_) return -1;
        const size_t at = static_cast<size_t>(row) * knownCols_ + column;
        return at < static_cast<size_t>(knownCells_) ? static_cast<int>(at) : -1;
    }
    // The discount row of a month's turnover, looked up again only when the turnover differs;
    // its percent and the premium row of that percent are then looked up again too.
    int DiscountRowOf(int month) {
        const Extended turnover = Turnover(month);
        DiscountOfMonth& known = discountRows_[month];
        if (known.row < 0 || !(known.turnover == turnover)) {
            known.row = scales_.DiscountRow(turnover);
            known.turnover = turnover;
            known.percentRead = false;
            known.premiumRow = -1;
        }
        return known.row;
    }
    Extended LeaderBonusPercentValue(int column, int row) {
        for (const LeaderPercent& known : leaderPercents_)
            if (known.column == column && known.row == row) return known.value;
        const Extended value = ParseDecimal(settings_.LeaderBonusTable.GetCell(column, row));
        leaderPercents_.push_back({column, row, value});
        return value;
    }

    // The same reads with an observer (run_context.cpp, for ExplainingRun only): each value a
    // leaf, each failure told.
    DecTerm MotivationTelling();
    DecTerm LeaderBonusTelling(int column, int row);
    IntTerm ReadIntegerTelling(int column, int row) const;
    DecTerm ReadDecimalTelling(int column, int row) const;
    int KeptLeaf(int32_t value, const Phrase& name, std::initializer_list<int> numbers) const;
    int CopiedTextLeaf(SourceTable table, int column, int row) const;
    void TellWrote(int column, int row, int node, CellFormat format, CellRule rule) const;
    IntTerm RegistrationsIntegerTelling();
    DecTerm BaseTelling(int row, SettingDecimal& remembered);
    Extended TurnoverTelling(int month);
    DecTerm TurnoverTermTelling(int month);
    DecTerm DiscountPercentTelling(int month);
    DecTerm PremiumPercentTelling(int month, int column);
    // A read that tells the observer, when it fails, which text at which place failed.
    template <typename Read>
    auto Reading(const ValueSource& source, const std::string& text, Read read) const
        -> decltype(read()) {
        try {
            return read();
        } catch (...) {
            observer_->StoppedReading(source, text);
            throw;
        }
    }
    const std::string& Label(int row) const { return plan_.GetCell(kLabelColumn, row); }
    ValueSource PlanSource(int column, int row) const {
        return {SourceTable::Plan, column, row, Label(row)};
    }
    template <typename Term, typename Compute>
    Term Combine(Operation operation, Term a, Term b, Compute compute) {
        if constexpr (Explains) return CombineTelling(operation, a, b, compute);
        return Term{compute(a.value, b.value), -1};
    }
    template <typename Term, typename Compute>
    Term CombineTelling(Operation operation, Term a, Term b, Compute compute) {
        const int node = observer_->Combine(operation, a.node, b.node);
        try {
            return Term{compute(a.value, b.value), node};
        } catch (...) {
            observer_->StoppedAt(node);
            throw;
        }
    }

    CellTable& plan_;
    const SettingsTables& settings_;
    const RunInputs& inputs_;
    RunState& state_;
    RunObserver* observer_;
    int depth_;
    int months_;
    // Inside the run's context, not on the heap: the largest layout is small.
    static constexpr int kMostCells = (kMaxMonths + 1) * PlanRowCount(kMaxDepth, kMaxMonths);
    int knownCols_;
    int knownCells_;
    std::array<Kind, kMostCells> knownKinds_{};  // all Text
    std::array<KnownNumber, kMostCells> knownNumbers_;
    ScaleLookups scales_;
    struct DiscountOfMonth {
        int row = -1;  // not looked up yet
        Extended turnover = 0;
        bool percentRead = false;
        Extended percent = 0;
        int premiumRow = -1;  // not looked up yet
    };
    DiscountOfMonth discountRows_[kMaxMonths + 1];  // by month, 1..kMaxMonths
    SettingInteger registrationsInteger_;
    struct LeaderPercent {
        int column;
        int row;
        Extended value;
    };
    std::vector<LeaderPercent> leaderPercents_;
    RememberedDecimal motivation_;
    SettingDecimal registrations_;
    SettingDecimal startSum_;
    SettingDecimal personalTurnover_;
    RememberedDecimal turnovers_[kMaxMonths + 1];  // by month, 1..kMaxMonths
    // The names of kept values, made once per pattern and numbers: the same growth of a line in
    // a month is a leaf of many computations, and its words are shared, never changed.
    // A phrase is told by its texts' places: one call site, one pattern.
    using KeptKey = std::tuple<const char*, const char*, const char*, int, int>;
    mutable std::map<KeptKey, Words> keptNames_;
};

// The run as the window and the plan command make it, and the run that explains its figures.
using PlainRun = RunContext<false>;
using ExplainingRun = RunContext<true>;
extern template class RunContext<true>;

}  // namespace miretan
