// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text_cut.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace miretan {

namespace {

// The room DrawCellText leaves a single line of each drawing.
bool LineIsCut(const QFont& font, const QRect& room, const QString& text) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height();
}

bool WrappedIsCut(const QFont& font, const QRect& cell, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal bottom = 0;
    bool tooWide = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(cell.width());
        line.setPosition(QPointF(0, bottom));
        bottom += line.height();
        tooWide = tooWide || line.naturalTextWidth() > cell.width();  // a word longer than a line
    }
    layout.endLayout();
    return tooWide || bottom > cell.height();
}

}  // namespace

bool CellTextIsCut(const QFont& font, const QRect& cell, const QString& text, CellDrawing drawing) {
    if (text.isEmpty()) return false;
    switch (drawing) {
        case CellDrawing::Default:
            return LineIsCut(font, cell.adjusted(2, 2, 0, 0), text);
        case CellDrawing::Centred:
            return LineIsCut(font, cell.adjusted(0, 0, -2, 0), text);
        case CellDrawing::Wrapped:
            return WrappedIsCut(font, cell, text);
    }
    return false;
}

}  // namespace miretan
