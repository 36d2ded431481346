#pragma once
// What every step of a run works on: the plan table, the settings, the window's inputs and the
// run state. Values are read from their texts at each use; the scale lookups are remembered
// within a run, since the tables cannot change while it runs, and so are the values of the texts
// read most often (RememberedDecimal).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "model/cell_table.h"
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

class RunContext {
public:
    RunContext(CellTable& plan, const SettingsTables& settings, const RunInputs& inputs,
               RunState& state)
        : plan_(plan), settings_(settings), inputs_(inputs), state_(state) {}

    RunState& State() { return state_; }
    const RunState& State() const { return state_; }
    int Depth() const { return inputs_.Depth(); }
    int Months() const { return inputs_.MonthCount(); }
    bool NewMode() const { return inputs_.NewMode(); }
    Extended MotivationPercent() const { return ParseDecimal(inputs_.MotivationPercent()); }

    // The layout writes the last row and column, so the table's storage covers the whole shape
    // and writes during the run never move the texts that references point to.
    const std::string& Cell(int column, int row) const { return plan_.GetCell(column, row); }
    bool IsEmpty(int column, int row) const { return Cell(column, row).empty(); }
    int32_t ReadInteger(int column, int row) const { return ParseInteger(Cell(column, row)); }
    Extended ReadDecimal(int column, int row) const { return ParseDecimal(Cell(column, row)); }
    void Write(int column, int row, std::string_view text) { plan_.SetCell(column, row, text); }
    void WriteInteger(int column, int row, int32_t value) {
        Write(column, row, FormatInteger(value));
    }
    void WriteDecimal(int column, int row, Extended value) {
        Write(column, row, FormatDecimal(value));
    }

    const CellTable& Plan() const { return plan_; }
    CellTable& Plan() { return plan_; }
    const SettingsTables& Settings() const { return settings_; }

    const std::string& RegistrationsText() const {
        return settings_.BaseValuesTable.GetCell(kValueColumn, kRegistrationsPerMonthRow);
    }
    int32_t RegistrationsAsInteger() const { return ParseInteger(RegistrationsText()); }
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
    Extended Turnover(int month) { return turnovers_[month].Of(TurnoverText(month)); }

    // The scale lookups, as texts and as values.
    const std::string& DiscountPercent(std::string_view turnover);
    Extended DiscountPercentValue(std::string_view turnover);
    Extended PremiumPercentValue(std::string_view percent, int column);

private:
    CellTable& plan_;
    const SettingsTables& settings_;
    const RunInputs& inputs_;
    RunState& state_;
    // A lookup that failed has thrown and ended the run, so only successful ones are kept, and
    // a kept answer is what the same lookup would give again. Its value is read when first asked.
    struct Lookup {
        std::string key;
        const std::string* result;
        RememberedDecimal value;
    };
    Lookup& DiscountLookup(std::string_view turnover);
    Lookup& PremiumLookup(std::string_view percent, int column);
    // The premium table's columns 2, 3 and 4 hold the start, group and depth premium percents;
    // the lookups are kept by the column asked for.
    static constexpr int kLastPremiumColumn = 4;
    std::vector<Lookup> discountLookups_;
    std::array<std::vector<Lookup>, kLastPremiumColumn + 1> premiumLookups_;
    RememberedDecimal registrations_;
    RememberedDecimal startSum_;
    RememberedDecimal personalTurnover_;
    std::array<RememberedDecimal, kMaxMonths + 1> turnovers_;  // by month, 1..kMaxMonths
};

}  // namespace miretan
