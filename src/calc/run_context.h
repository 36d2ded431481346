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
          known_(static_cast<size_t>(plan.ColCount()) * plan.RowCount()),
          scales_(settings) {}

    RunState& State() { return state_; }
    const RunState& State() const { return state_; }
    int Depth() const { return inputs_.Depth(); }
    int Months() const { return inputs_.MonthCount(); }
    bool NewMode() const { return inputs_.NewMode(); }
    // The field is read at each use; its text is read again only when it differs.
    Extended MotivationPercent() { return motivation_.Of(inputs_.MotivationPercent()); }
    // LeaderBonusTable cell (column, row), read from its text when first asked in the run.
    Extended LeaderBonusPercent(int column, int row) {
        const size_t at = static_cast<size_t>(row) * kLeaderColumns + column;
        if (column < 0 || row < 0 || column >= kLeaderColumns || at >= leaderPercents_.size())
            return ParseDecimal(settings_.LeaderBonusTable.GetCell(column, row));
        LeaderPercent& known = leaderPercents_[at];
        if (!known.read) {
            known.value = ParseDecimal(settings_.LeaderBonusTable.GetCell(column, row));
            known.read = true;
        }
        return known.value;
    }

    // The layout writes the last row and column, so the table's storage covers the whole shape
    // and writes during the run never move the texts that references point to.
    const std::string& Cell(int column, int row) const { return plan_.GetCell(column, row); }
    bool IsEmpty(int column, int row) const { return Cell(column, row).empty(); }
    int32_t ReadInteger(int column, int row) const {
        if (const KnownValue* known = Known(column, row); known && known->kind == Kind::Integer)
            return known->integer;
        return ParseInteger(Cell(column, row));
    }
    Extended ReadDecimal(int column, int row) const {
        if (const KnownValue* known = Known(column, row); known && known->kind == Kind::Decimal)
            return known->decimal;
        return ParseDecimal(Cell(column, row));
    }
    void Write(int column, int row, std::string_view text) {
        plan_.SetCell(column, row, text);
        Remember(column, row, {});
    }
    void WriteInteger(int column, int row, int32_t value) {
        plan_.SetCell(column, row, FormatInteger(value));
        Remember(column, row, {Kind::Integer, value, 0});
    }
    void WriteDecimal(int column, int row, Extended value) {
        const FormattedDecimal formatted = FormatDecimalParts(value);
        plan_.SetCell(column, row, formatted.text);
        Remember(column, row,
                 formatted.fixed ? KnownValue{Kind::Decimal, 0, ValueOfCents(formatted.cents)}
                                 : KnownValue{});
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
        if (const KnownValue* known = Known(month, PersonalGroupTurnoverRow(Depth()));
            known && known->kind == Kind::Decimal)
            return known->decimal;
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
    struct KnownValue {
        Kind kind = Kind::Text;
        int32_t integer = 0;
        Extended decimal = 0;
    };
    // Within the laid-out shape; the run writes nowhere else.
    const KnownValue* Known(int column, int row) const {
        if (column < 0 || row < 0 || column >= knownCols_) return nullptr;
        const size_t at = static_cast<size_t>(row) * knownCols_ + column;
        return at < known_.size() ? &known_[at] : nullptr;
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
    void Remember(int column, int row, const KnownValue& value) {
        if (column < 0 || row < 0 || column >= knownCols_) return;
        const size_t at = static_cast<size_t>(row) * knownCols_ + column;
        if (at < known_.size()) known_[at] = value;
    }

    CellTable& plan_;
    const SettingsTables& settings_;
    const RunInputs& inputs_;
    RunState& state_;
    int knownCols_;
    std::vector<KnownValue> known_;
    ScaleLookups scales_;
    struct DiscountOfMonth {
        int row = -1;  // not looked up yet
        Extended turnover = 0;
    };
    DiscountOfMonth discountRows_[25];  // by month
    RememberedInteger registrationsInteger_;
    // The leader table's columns 0..20 by rows 0..12, as the run reads them.
    static constexpr int kLeaderColumns = 21;
    struct LeaderPercent {
        bool read = false;
        Extended value = 0;
    };
    std::array<LeaderPercent, kLeaderColumns * 13> leaderPercents_{};
    RememberedDecimal motivation_;
    RememberedDecimal registrations_;
    RememberedDecimal startSum_;
    RememberedDecimal personalTurnover_;
    std::array<RememberedDecimal, kMaxMonths + 1> turnovers_;  // by month, 1..kMaxMonths
};

}  // namespace miretan
