// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text_cut.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>

#include "cell_drawing.h"

namespace miretan {

namespace {

// The room DrawCellText leaves a single line of each drawing.
bool LineIsCut(const QFont& font, const QRect& room, const QString& text) {
    // Height counts as well as width: a line that fits across is still cut when the font is taller
    // than the room.
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height();
}

WrappedLines Wrap(const QFont& font, int width, const QString& text) {
    QTextLayout layout(text, font);
    return LayOutWrapped(layout, width);
}

bool WrappedIsCut(const QFont& font, const QRect& cell, const QString& text) {
    const WrappedLines wrapped = Wrap(font, cell.width(), text);
    return wrapped.tooWide || wrapped.height > cell.height();
}

}  // namespace

bool CellTextIsCut(const QFont& font, const QRect& cell, const QString& text, CellDrawing drawing) {
    // Without this an empty cell lower than the font's height would count as cut.
    if (text.isEmpty()) return false;
    switch (drawing) {
        case CellDrawing::Default:
            // In a 60 by 20 cell this leaves 58 by 18, the centred case 58 by 20.
            return LineIsCut(font, cell.adjusted(2, 2, 0, 0), text);
        case CellDrawing::Centred:
            return LineIsCut(font, cell.adjusted(0, 0, -2, 0), text);
        case CellDrawing::Wrapped:
            return WrappedIsCut(font, cell, text);
    }
    return false;
}

int WrappedTextHeight(const QFont& font, int width, const QString& text) {
    // Rounded up so that a row of this height passes WrappedIsCut: lines of 30.25 give 31, while
    // 30 would cut them.
    return static_cast<int>(std::ceil(Wrap(font, width, text).height));
}

}  // namespace miretan
