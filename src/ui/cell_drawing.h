// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a grid cell's text is drawn. The grid paints every cell the default way; a table with a
// drawing handler has its handler repaint the cell over that, as DrawingOf says for the cell.

#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include "settings/settings_tables.h"

namespace miretan {

struct CellColours {
    QColor background;
    QColor text;
};

// The lines of a wrapped cell: `layout`'s text broken at words to `width`, each line centred and
// as high as its glyphs (which may come from a fallback font), one under the other from the top
// without the font's leading: a header keeps its lines close. Measured and drawn alike.
struct WrappedLines {
    qreal height = 0;
    bool tooWide = false;  // a word longer than a line
};
WrappedLines LayOutWrapped(QTextLayout& layout, int width);

// Fills the cell and draws its text in one of the three ways.
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, CellDrawing drawing,
                  const CellColours& colours);

// The drawing handlers of the three scale tables. Each repaints the cells its table draws
// centred or wrapped and leaves the others as the grid drew them.
using DrawCellHandler = void (*)(QPainter& painter, int column, int row, const QRect& cell,
                                 const QString& text, const CellColours& colours);
void DrawVolumeDiscountCell(QPainter& painter, int column, int row, const QRect& cell,
                            const QString& text, const CellColours& colours);
void DrawPremiumCell(QPainter& painter, int column, int row, const QRect& cell, const QString& text,
                     const CellColours& colours);
void DrawLeaderBonusCell(QPainter& painter, int column, int row, const QRect& cell,
                         const QString& text, const CellColours& colours);

}  // namespace miretan
