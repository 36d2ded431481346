// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text_cut.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>

namespace miretan {

namespace {

// The room DrawCellText leaves a single line of each drawing.
bool LineIsCut(const QFont& font, const QRect& room, const QString& text) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height();
}

struct Wrapped {
    qreal height = 0;
    bool tooWide = false;  // a word longer than a line
};

Wrapped Wrap(const QFont& font, int width, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    Wrapped wrapped;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setLeadingIncluded(true);  // as DrawCellText spaces them
        line.setPosition(QPointF(0, wrapped.height));
        wrapped.height += line.height();
        wrapped.tooWide = wrapped.tooWide || line.naturalTextWidth() > width;
    }
    layout.endLayout();
    return wrapped;
}

bool WrappedIsCut(const QFont& font, const QRect& cell, const QString& text) {
    const Wrapped wrapped = Wrap(font, cell.width(), text);
    return wrapped.tooWide || wrapped.height > cell.height();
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

int WrappedTextHeight(const QFont& font, int width, const QString& text) {
    return static_cast<int>(std::ceil(Wrap(font, width, text).height));
}

}  // namespace miretan
