#pragma once
// What every step of a run works on: the plan table, the settings, the window's inputs and the
// run state. Values are read from their texts at each use; only the scale lookups are
// remembered within a run, since the tables cannot change while it runs.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "model/cell_table.h"
#include "model/numeric_text.h"

namespace miretan {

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
    Extended RegistrationsAsDecimal() const { return ParseDecimal(RegistrationsText()); }
    Extended StartSum() const {
        return ParseDecimal(settings_.BaseValuesTable.GetCell(kValueColumn, kStartSumRow));
    }
    Extended MonthlyPersonalTurnover() const {
        return ParseDecimal(
            settings_.BaseValuesTable.GetCell(kValueColumn, kMonthlyPersonalTurnoverRow));
    }

    // The personal-group turnover of a month, as text and as value.
    const std::string& TurnoverText(int month) const {
        return Cell(month, PersonalGroupTurnoverRow(Depth()));
    }
    Extended Turnover(int month) const { return ParseDecimal(TurnoverText(month)); }

    const std::string& DiscountPercent(std::string_view turnover);
    const std::string& PremiumPercent(std::string_view percent, int column);

private:
    CellTable& plan_;
    const SettingsTables& settings_;
    const RunInputs& inputs_;
    RunState& state_;
    // A lookup that failed has thrown and ended the run, so only successful ones are kept, and
    // a kept answer is what the same lookup would give again.
    std::vector<std::pair<std::string, const std::string*>> discountLookups_;
    std::vector<std::pair<std::string, const std::string*>> premiumLookups_[5];
};

}  // namespace miretan
