// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of the plan table for depth D and month count M: column 0 the labels, column m the
// month m; rows from "Месяц" down to "Общий доход лидера".

#include "model/cell_table.h"

namespace miretan {

inline constexpr int kMonthHeaderRow = 0;
inline constexpr int kPersonalRegistrationsRow = 1;
inline constexpr int kPartnerRegistrationsRow = 2;
inline constexpr int kStructureSizeRow = 3;
inline constexpr int kLabelColumn = 0;
inline constexpr int kLabelColumnWidth = 185;
inline constexpr int kMinDepth = 3;
inline constexpr int kMaxDepth = 12;
inline constexpr int kMaxMonths = 12;

constexpr int LineCountRow(int line) { return line + 3; }
constexpr int GroupTurnoverRow(int depth) { return depth + 4; }
constexpr int PersonalTurnoverBpRow(int depth) { return depth + 5; }
constexpr int PersonalGroupTurnoverRow(int depth) { return depth + 6; }
constexpr int MotivationRow(int depth) { return depth + 7; }
constexpr int DiscountRow(int depth) { return depth + 8; }
constexpr int StartPremiumRow(int depth) { return depth + 9; }
constexpr int GroupPremiumRow(int depth) { return depth + 10; }
constexpr int DepthPremiumRow(int depth) { return depth + 11; }
constexpr int BonusHeaderRowOf(int depth) { return depth + 12; }
constexpr int PlanRowCount(int depth, int months) { return depth + months + 16; }

// Month column n is n + 65 pixels wide up to month 5 and 2n + 65 from month 6 on.
constexpr int MonthColumnWidth(int month) { return month < 6 ? month + 65 : 2 * month + 65; }

// The grid's width: the label column plus every month column and 2 pixels of grid line each.
constexpr int PlanGridWidth(int months) {
    int total = kLabelColumnWidth;
    for (int n = 1; n <= months; ++n) total += MonthColumnWidth(n) + 2;
    return total;
}

// A plan table as the window creates it: one header row and column, read-only.
CellTable MakePlanTable();

}  // namespace miretan
