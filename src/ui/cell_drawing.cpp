// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_drawing.h"

#include <QTextLayout>

namespace miretan {

namespace {

// The painter's clip cuts off what does not fit below.
void DrawWrapped(QPainter& painter, const QRect& cell, const QString& text) {
    // Measured with the painter's own font and device, so the line breaks suit the surface being
    // drawn on.
    QTextLayout layout(text, painter.font(), painter.device());
    LayOutWrapped(layout, cell.width());
    layout.draw(&painter, cell.topLeft());
}

// CellDelegate::paint has already drawn the cell in the Default way before it calls a handler, so
// Default needs nothing more. Other drawings fill the background again, which wipes out that first
// text.
void Redraw(QPainter& painter, CellDrawing drawing, const QRect& cell, const QString& text,
            const CellColours& colours) {
    if (drawing != CellDrawing::Default) DrawCellText(painter, cell, text, drawing, colours);
}

}  // namespace

// Breaks the text into centred lines, stacks them from y = 0 and returns their total height and
// whether one overflows. The layout is left ready to draw.
WrappedLines LayOutWrapped(QTextLayout& layout, int width) {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    WrappedLines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the height is
        // read or the next line is created.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines.height));
        lines.height += line.height();
        // WordWrap breaks only between words, so one word wider than the cell overflows its line.
        // Once true it stays true: widths 40, 75 and 30 in a cell of 60 give true.
        lines.tooWide = lines.tooWide || line.naturalTextWidth() > width;
    }
    layout.endLayout();
    return lines;
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, CellDrawing drawing,
                  const CellColours& colours) {
    // Most cells of a plan are empty before a run: their background is all there is to draw,
    // and it needs no clip.
    if (text.isEmpty()) {
        painter.fillRect(cell, colours.background);
        return;
    }
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.fillRect(cell, colours.background);
    painter.setPen(colours.text);
    switch (drawing) {
        case CellDrawing::Default:
            painter.drawText(cell.adjusted(2, 2, 0, 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            break;
        case CellDrawing::Centred:
            // Narrowing the right side by 2 moves the centre one pixel left: 31 instead of 32 in a
            // cell 64 wide.
            painter.drawText(cell.adjusted(0, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine,
                             text);
            break;
        case CellDrawing::Wrapped:
            DrawWrapped(painter, cell, text);
            break;
    }
    painter.restore();
}

// Matches the call in CellDelegate::paint. The delegate's drawnAs should name the same table,
// because its tooltip test asks DrawingOf separately how the cell is drawn.
void DrawVolumeDiscountCell(QPainter& painter, int column, int row, const QRect& cell,
                            const QString& text, const CellColours& colours) {
    Redraw(painter, DrawingOf(SettingsTableId::VolumeDiscount, column, row), cell, text, colours);
}

void DrawPremiumCell(QPainter& painter, int column, int row, const QRect& cell, const QString& text,
                     const CellColours& colours) {
    Redraw(painter, DrawingOf(SettingsTableId::Premium, column, row), cell, text, colours);
}

void DrawLeaderBonusCell(QPainter& painter, int column, int row, const QRect& cell,
                         const QString& text, const CellColours& colours) {
    Redraw(painter, DrawingOf(SettingsTableId::LeaderBonus, column, row), cell, text, colours);
}

}  // namespace miretan
