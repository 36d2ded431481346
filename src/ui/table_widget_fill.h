// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only table widget showing a CellTable's texts: its first row as the column headers, the
// other rows as cells, each text through PlanText as the grids show them. The dialogs show
// computed tables this way, apart from the window's grids.

class QTableWidget;

namespace miretan {

class CellTable;

void FillTableWidget(QTableWidget& widget, const CellTable& table);

}  // namespace miretan
