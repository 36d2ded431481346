// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five parameter tables of the plan, their shapes and default texts, and how the window
// draws their cells. Every run reads them as the user left them.

#include "model/cell_table.h"

namespace miretan {

struct SettingsTables {
    SettingsTables();

    CellTable BaseValuesTable;      // 2 x 3, no header
    CellTable VolumeDiscountTable;  // 3 x 8, header row
    CellTable PremiumTable;         // 6 x 5, header row
    CellTable LeaderBonusTable;     // 21 x 13, header row and column
    CellTable ExtraBonusTable;      // 2 x 4, no header, read by nothing
};

// Cells of the base values the run reads.
inline constexpr int kValueColumn = 1;
inline constexpr int kRegistrationsPerMonthRow = 0;
inline constexpr int kStartSumRow = 1;
inline constexpr int kMonthlyPersonalTurnoverRow = 2;

// Gives every table its widths, heights and default texts.
void FillSettingsDefaults(SettingsTables& tables);

enum class SettingsTableId { BaseValues, VolumeDiscount, Premium, LeaderBonus, ExtraBonus };

enum class CellDrawing {
    Default,  // one line, left-aligned, 2 pixels in from the left and top
    Centred,  // one line, centred both ways in the cell less 2 pixels on the right
    Wrapped,  // broken at word boundaries, every line centred, from the top edge
};

CellDrawing DrawingOf(SettingsTableId table, int column, int row);

}  // namespace miretan
