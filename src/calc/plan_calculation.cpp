// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_calculation.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/plan_layout.h"
#include "calc/run_steps.h"
#include "platform/x87_control.h"

namespace miretan {

// The table, settings and inputs are held by reference, so they must outlive this object.
PlanCalculation::PlanCalculation(CellTable& planTable, const SettingsTables& settings,
                                 const RunInputs& inputs)
    : plan_(planTable), settings_(settings), inputs_(inputs) {}

namespace {

// A label with a line's or month's number in it, composed in place: the layout then stores each
// text without first making a temporary one.
class NumberedLabel {
public:
    // The returned view points into this object's buffer: it holds until the next call, so each
    // label must be used before another is composed.
    std::string_view Of(std::string_view before, int number, std::string_view after) {
        const std::string digits = std::to_string(number);
        size_t length = 0;
        for (const std::string_view part : {before, std::string_view(digits), after}) {
            part.copy(text_ + length, part.size());
            length += part.size();
        }
        return {text_, length};
    }

private:
    // The parts must fit together in 96 bytes; the longest label here, at a two-digit depth or
    // line, takes 48 in UTF-8.
    char text_[96];
};

}  // namespace

void PlanCalculation::LayoutPlanTable() {
    const int depth = inputs_.Depth();
    const int months = inputs_.MonthCount();
    // Checked before anything is changed, so rejected inputs leave the previous table and run
    // state as they were.
    if (depth < kMinDepth || depth > kMaxDepth || months < 1 || months > kMaxMonths)
        throw std::invalid_argument("depth 3..12 and 1..12 months only");
    state_.QualifiedGroupTurnover = 0;
    state_.TotalTwentyOneRow = 0;
    state_.BonusHeaderRow = 0;
    state_.FirstLineGroupCount = 0;
    state_.ActiveBonusLine = 0;

    plan_.SetColCount(months + 1);
    plan_.SetRowCount(PlanRowCount(depth, months));
    // Later steps test whether a cell is empty to tell if a month has a figure there, so a text
    // left from an earlier run would be taken for one of this run.
    plan_.ClearCells();
    plan_.ReserveCells(plan_.ColCount(), plan_.RowCount());

    for (int n = 1; n <= months; ++n) {
        plan_.SetColWidth(n, MonthColumnWidth(n));
        plan_.SetCell(n, kMonthHeaderRow, std::to_string(n));
    }
    plan_.SetColWidth(kLabelColumn, kLabelColumnWidth);

    plan_.SetCell(0, kMonthHeaderRow, "Месяц");
    plan_.SetCell(0, kPersonalRegistrationsRow, "Личные регистрации");
    plan_.SetCell(0, kPartnerRegistrationsRow, "Регистрации БП");
    NumberedLabel label;
    plan_.SetCell(0, kStructureSizeRow, label.Of("Численность структуры (1-", depth, ")"));
    for (int line = 1; line <= depth; ++line)
        plan_.SetCell(0, LineCountRow(line), label.Of("Колличество структур (", line, " л.)"));

    plan_.SetCell(0, GroupTurnoverRow(depth), "Групповой оборот");
    plan_.SetCell(0, PersonalTurnoverBpRow(depth), "Личный оборот БП");
    plan_.SetCell(0, PersonalGroupTurnoverRow(depth), "Лично-групповой оборот");
    plan_.SetCell(0, MotivationRow(depth), "Мотивация");
    plan_.SetCell(0, DiscountRow(depth), "ОС");
    plan_.SetCell(0, StartPremiumRow(depth), "Стартовая премия");
    plan_.SetCell(0, GroupPremiumRow(depth), "Групповая премия");
    plan_.SetCell(0, DepthPremiumRow(depth), "Премия за глубину");
    plan_.SetCell(0, BonusHeaderRowOf(depth), "Бонусы МИРЕТАН");
    state_.BonusHeaderRow = BonusHeaderRowOf(depth);

    for (int line = 1; line <= months; ++line)
        plan_.SetCell(0, state_.BonusHeaderRow + line, label.Of({}, line, " бонусная линия"));

    // With depth 3 and 4 months the bonus header is row 15, the bonus lines are rows 16 to 19 and
    // this total is row 20. Expenses and income take 21 and 22, the last of the 23 rows that
    // PlanRowCount gives.
    state_.TotalTwentyOneRow = state_.BonusHeaderRow + months + 1;
    plan_.SetCell(0, state_.TotalTwentyOneRow, "Всего 21%-ников");
    plan_.SetCell(0, state_.TotalTwentyOneRow + 1, "Расходы");
    plan_.SetCell(0, state_.TotalTwentyOneRow + 2, "Общий доход лидера");
}

namespace {

// The cells the first month leaves empty: it has no partners of an earlier month, no premium and
// no bonus, and only the first line has structures.
void ExplainFirstMonthEmpties(const ExplainingRun& run, const RunState& state) {
    const int depth = run.Depth();
    const auto empty = [&](int row, CellRule rule) {
        run.LeaveEmpty(1, row, rule, EmptyReason::FirstMonth);
    };
    empty(kPartnerRegistrationsRow, CellRule::PartnerRegistrations);
    for (int line = 2; line <= depth; ++line) empty(LineCountRow(line), CellRule::LineCount);
    empty(PersonalTurnoverBpRow(depth), CellRule::PartnersTurnover);
    empty(StartPremiumRow(depth), CellRule::StartPremium);
    empty(GroupPremiumRow(depth), CellRule::GroupPremium);
    empty(DepthPremiumRow(depth), CellRule::DepthPremium);
    empty(state.BonusHeaderRow, CellRule::LeaderBonus);
    for (int line = 1; line <= run.Months(); ++line)
        empty(state.BonusHeaderRow + line, CellRule::BonusLine);
    empty(state.TotalTwentyOneRow, CellRule::TwentyOneTotal);
}

// Every month in the plan's order, then the trimming.
template <typename Run>
void RunMonths(Run& run) {
    // Months must run in ascending order: the premiums read the line counts of the month before,
    // and the leader bonus goes over the columns from month 1 to the current one.
    for (int month = 1; month <= run.Months(); ++month) {
        // Month 1 has no month before it: the column to its left holds the labels, which the
        // premium step would take for line counts.
        if (month == 1) {
            WriteStructureMonthOne(run);
            WriteGroupTurnover(run, 1);
            WritePersonalGroupTurnover(run, 1);
            WriteMotivation(run, 1);
            WriteDiscountMonthOne(run);
            // The call accepts an ExplainingRun only, so for a PlainRun it has to be dropped at
            // compile time.
            if constexpr (Run::kExplains) ExplainFirstMonthEmpties(run, run.State());
        } else {
            WriteStructureMonth(run, month);
            WriteGroupTurnover(run, month);
            WritePartnersTurnover(run, month);
            WritePersonalGroupTurnover(run, month);
            WriteMotivation(run, month);
            WriteDiscount(run, month);
            // The premiums and the leader bonus ask for the turnover of this month as well as of
            // earlier ones, so the turnover steps have to come first.
            WriteLinePremiums(run, month);
            WriteLeaderBonus(run, month);
        }
        WriteExpenses(run, month);
        // Income stays last because readers of the table count a month as complete once its income
        // cell has text.
        WriteIncome(run, month);
    }
    // Trimming waits for the last month, since the bonus steps find their rows through the indices
    // set by the layout, and removing a row earlier would shift the rows below it.
    TrimEmptyBonusRows(run);
}

}  // namespace

void PlanCalculation::RunCalculation(RunObserver* observer) {
    // The figures must not depend on the precision or rounding the caller's thread was given.
    const platform::X87PrecisionGuard fullPrecision;
    // This also sets the bonus and total row indices in the run state, which the month steps rely
    // on.
    LayoutPlanTable();
    // The layout leaves the growth matrix alone, so it is cleared here to keep a repeated run from
    // starting with the counts of the previous one.
    state_.GrowthMatrix = {};
    state_.FirstLineGroupCount = 0;

    // Both branches go through the same month steps on the same table and state; the type of the
    // run decides at compile time whether the explaining parts are included.
    if (observer) {
        ExplainingRun run(plan_, settings_, inputs_, state_, observer);
        RunMonths(run);
    } else {
        PlainRun run(plan_, settings_, inputs_, state_);
        RunMonths(run);
    }
}

}  // namespace miretan
