// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every step of a run works on: the plan table, the settings, the window's inputs and the
// run state. Values are read from their texts at each use; the scale lookups are remembered
// within a run, since the tables cannot change while it runs, and so are the values of the texts
// read most often (RememberedDecimal).
//
// A figure the run writes keeps beside its text the value that reading that text gives (a
// fixed-form decimal: its hundredths over 100, exactly what ParseDecimal makes of it; an integer:
// itself), and a later read of that cell as the same kind uses it. Every other cell (texts copied
// from the settings, exponent forms, cells read as the other kind) is read from its text.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "calc/scale_lookup.h"
#include "model/cell_table.h"
#include "model/decimal_format.h"
#include "model/numeric_text.h"

namespace miretan {

// The value of a text read before, for as long as the text is the same: reading a decimal is a
// pure function of its text. A text that fails is never remembered; its failure ends the run.
class RememberedDecimal {
public:
    Extended Of(const std::string& text) {
        if (!known_ || text != text_) {
            value_ = ParseDecimal(text);
            text_ = text;
            known_ = true;
        }
        return value_;
    }

private:
    bool known_ = false;
    std::string text_;
    Extended value_ = 0;
};

// The same for an integer text.
class RememberedInteger {
public:
    int32_t Of(const std::string& text) {
        if (!known_ || text != text_) {
            value_ = ParseInteger(text);
            text_ = text;
            known_ = true;
        }
        return value_;
    }

private:
    bool known_ = false;
    std::string text_;
    int32_t value_ = 0;
};

class RunContext {
public:
    RunContext(CellTable& plan, const SettingsTables& settings, const RunInputs& inputs,
               RunState& state)
        : plan_(plan),
          settings_(settings),
          inputs_(inputs),
          state_(state),
          knownCols_(plan.ColCount()),
          knownKinds_(static_cast<size_t>(plan.ColCount()) * plan.RowCount(), Kind::Text),
          knownNumbers_(new KnownNumber[knownKinds_.size()]),
          scales_(settings) {}

    RunState& State() { return state_; }
    const RunState& State() const { return state_; }
    int Depth() const { return inputs_.Depth(); }
    int Months() const { return inputs_.MonthCount(); }
    bool NewMode() const { return inputs_.NewMode(); }
    // The field is read at each use; its text is read again only when it differs.
    Extended MotivationPercent() { return motivation_.Of(inputs_.MotivationPercent()); }
    // LeaderBonusTable cell (column, row), read from its text when first asked in the run.
    // A run reads only a few of them, so they are kept in a short list.
    Extended LeaderBonusPercent(int column, int row) {
        for (const LeaderPercent& known : leaderPercents_)
            if (known.column == column && known.row == row) return known.value;
        const Extended value = ParseDecimal(settings_.LeaderBonusTable.GetCell(column, row));
        leaderPercents_.push_back({column, row, value});
        return value;
    }

    // The layout writes the last row and column, so the table's storage covers the whole shape
    // and writes during the run never move the texts that references point to.
    const std::string& Cell(int column, int row) const { return plan_.GetCell(column, row); }
    bool IsEmpty(int column, int row) const { return Cell(column, row).empty(); }
    int32_t ReadInteger(int column, int row) const {
        const int at = KnownAt(column, row);
        if (at >= 0 && knownKinds_[at] == Kind::Integer) return knownNumbers_[at].integer;
        return ParseInteger(Cell(column, row));
    }
    Extended ReadDecimal(int column, int row) const {
        const int at = KnownAt(column, row);
        if (at >= 0 && knownKinds_[at] == Kind::Decimal) return knownNumbers_[at].decimal;
        return ParseDecimal(Cell(column, row));
    }
    void Write(int column, int row, std::string_view text) {
        plan_.SetCell(column, row, text);
        if (const int at = KnownAt(column, row); at >= 0) knownKinds_[at] = Kind::Text;
    }
    void WriteInteger(int column, int row, int32_t value) {
        plan_.SetCell(column, row, FormatInteger(value));
        if (const int at = KnownAt(column, row); at >= 0) {
            knownKinds_[at] = Kind::Integer;
            knownNumbers_[at].integer = value;
        }
    }
    void WriteDecimal(int column, int row, Extended value) {
        const FormattedDecimal formatted = FormatDecimalParts(value);
        plan_.SetCell(column, row, formatted.text);
        if (const int at = KnownAt(column, row); at >= 0) {
            knownKinds_[at] = formatted.fixed ? Kind::Decimal : Kind::Text;
            knownNumbers_[at].decimal = ValueOfCents(formatted.cents);
        }
    }

    const CellTable& Plan() const { return plan_; }
    CellTable& Plan() { return plan_; }
    const SettingsTables& Settings() const { return settings_; }

    const std::string& RegistrationsText() const {
        return settings_.BaseValuesTable.GetCell(kValueColumn, kRegistrationsPerMonthRow);
    }
    int32_t RegistrationsAsInteger() { return registrationsInteger_.Of(RegistrationsText()); }
    Extended RegistrationsAsDecimal() { return registrations_.Of(RegistrationsText()); }
    Extended StartSum() {
        return startSum_.Of(settings_.BaseValuesTable.GetCell(kValueColumn, kStartSumRow));
    }
    Extended MonthlyPersonalTurnover() {
        return personalTurnover_.Of(
            settings_.BaseValuesTable.GetCell(kValueColumn, kMonthlyPersonalTurnoverRow));
    }

    // The personal-group turnover of a month, as text and as value.
    const std::string& TurnoverText(int month) const {
        return Cell(month, PersonalGroupTurnoverRow(Depth()));
    }
    Extended Turnover(int month) {
        const int at = KnownAt(month, PersonalGroupTurnoverRow(Depth()));
        if (at >= 0 && knownKinds_[at] == Kind::Decimal) return knownNumbers_[at].decimal;
        return turnovers_[month].Of(TurnoverText(month));
    }

    // The scale lookups for the turnover of a month, as texts and as values.
    const std::string& DiscountPercent(int month) {
        return scales_.DiscountPercent(DiscountRowOf(month));
    }
    Extended DiscountPercentValue(int month) {
        return scales_.DiscountPercentValue(DiscountRowOf(month));
    }
    // The premium percent of `column` for the month's discount percent.
    Extended PremiumPercentValue(int month, int column) {
        const int row = scales_.PremiumRow(DiscountPercentValue(month));
        return scales_.PremiumPercentValue(row, column);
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
        return at < knownKinds_.size() ? static_cast<int>(at) : -1;
    }
    // The discount row of a month's turnover, looked up again only when the turnover differs.
    int DiscountRowOf(int month) {
        const Extended turnover = Turnover(month);
        DiscountOfMonth& known = discountRows_[month];
        if (known.row < 0 || !(known.turnover == turnover)) {
            known.row = scales_.DiscountRow(turnover);
            known.turnover = turnover;
        }
        return known.row;
    }

    CellTable& plan_;
    const SettingsTables& settings_;
    const RunInputs& inputs_;
    RunState& state_;
    int knownCols_;
    std::vector<Kind> knownKinds_;
    std::unique_ptr<KnownNumber[]> knownNumbers_;
    ScaleLookups scales_;
    struct DiscountOfMonth {
        int row = -1;  // not looked up yet
        Extended turnover = 0;
    };
    DiscountOfMonth discountRows_[25];  // by month
    RememberedInteger registrationsInteger_;
    struct LeaderPercent {
        int column;
        int row;
        Extended value;
    };
    std::vector<LeaderPercent> leaderPercents_;
    RememberedDecimal motivation_;
    RememberedDecimal registrations_;
    RememberedDecimal startSum_;
    RememberedDecimal personalTurnover_;
    std::array<RememberedDecimal, kMaxMonths + 1> turnovers_;  // by month, 1..kMaxMonths
};

}  // namespace miretan
