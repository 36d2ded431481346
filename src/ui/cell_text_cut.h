// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a cell's text is cut where DrawCellText draws it: a line wider than the cell, or
// wrapped lines below its lower edge. A header cut so shows its whole text as a tooltip; a grid
// makes a wrapped header row as high as its lines, so that only a narrow word is cut there.

#include <QFont>
#include <QRect>
#include <QString>

#include "settings/settings_tables.h"

namespace miretan {

bool CellTextIsCut(const QFont& font, const QRect& cell, const QString& text, CellDrawing drawing);

// The height of the lines DrawCellText breaks `text` into, wrapped to `width`.
int WrappedTextHeight(const QFont& font, int width, const QString& text);

}  // namespace miretan
