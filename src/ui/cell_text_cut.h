// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a cell's text is cut where DrawCellText draws it: a line wider than the cell, or
// wrapped lines below its lower edge. A header cut so shows its whole text as a tooltip.

#include <QFont>
#include <QRect>
#include <QString>

#include "settings/settings_tables.h"

namespace miretan {

bool CellTextIsCut(const QFont& font, const QRect& cell, const QString& text, CellDrawing drawing);

}  // namespace miretan
