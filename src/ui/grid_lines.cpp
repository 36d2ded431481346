// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_lines.h"

#include <QHeaderView>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace miretan {
namespace {

// A one-pixel line from `from` to `to`, both included, as the line drawer covers them.
void FillLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
    // QRect built from two points includes both corners, so (3, 7) to (9, 7) fills 7 by 1 pixels.
    painter.fillRect(QRect(from, to), colour);
}

}  // namespace

void HideDrawnGridLines(QTableView& view) { view.setGridStyle(Qt::NoPen); }

// Works in viewport pixels: the cells' rectangle is what is left of the sections after scrolling,
// cut to the viewport, and the rest of the region is returned.
QRegion OutsideCells(const QTableView& view, const QRegion& region) {
    const QHeaderView* vertical = view.verticalHeader();
    const QHeaderView* horizontal = view.horizontalHeader();
    // With no columns or no rows there are no cells, so the whole region is outside.
    if (horizontal->count() == 0 || vertical->count() == 0) return region;
    const int width = view.viewport()->width();
    // Columns 500 wide in total, scrolled by 120, end at 380 in a 600 pixel viewport.
    const int cellsWidth = qMin(width, horizontal->length() - horizontal->offset());
    const int cellsHeight =
        qMin(view.viewport()->height(), vertical->length() - vertical->offset());
    // In a right-to-left view the cells lie against the right edge: with 380 of 600 pixels covered
    // they start at 220.
    const int left = view.isRightToLeft() ? width - cellsWidth : 0;
    return region.subtracted(QRegion(left, 0, qMax(0, cellsWidth), qMax(0, cellsHeight)));
}

// Where and over what QTableView::paintEvent draws its lines, for views without spans or
// alternating colours.
void FillGridLines(QTableView& view, const QRegion& region) {
    const QHeaderView* vertical = view.verticalHeader();
    const QHeaderView* horizontal = view.horizontalHeader();
    // An empty model would make the index fallbacks below point at sections that do not exist.
    if (horizontal->count() == 0 || vertical->count() == 0 || !view.showGrid()) return;
    QPainter painter(view.viewport());
    QStyleOptionViewItem option;
    option.initFrom(&view);
    const QColor colour = QColor::fromRgba(
        static_cast<QRgb>(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view)));
    const bool rightToLeft = view.isRightToLeft();
    // Left to right this is the last pixel of the last column, 500 - 120 - 1 = 379. Right to left
    // it is the cells' full width, 380, which gives the left bound 600 - 380 = 220 below.
    const int lastX = horizontal->length() - horizontal->offset() - (rightToLeft ? 0 : 1);
    const int lastY = vertical->length() - vertical->offset() - 1;
    const bool leftAndTop =
        view.style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, &view);
    for (QRect dirty : region) {
        dirty.setBottom(qMin(dirty.bottom(), lastY));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), view.viewport()->width() - lastX));
        else
            dirty.setRight(qMin(dirty.right(), lastX));
        // A rectangle wholly beyond the last column or row turns inside out when clipped and has
        // no lines.
        if (!dirty.isValid()) continue;
        int left = horizontal->visualIndexAt(dirty.left());
        int right = horizontal->visualIndexAt(dirty.right());
        // Right to left, the pixel on the left belongs to the higher visual index; swapped, the
        // column loop still counts upwards.
        if (rightToLeft) qSwap(left, right);
        if (left == -1) left = 0;
        // A position past the sections gives -1, which stands for the nearest end here.
        if (right == -1) right = horizontal->count() - 1;
        int bottom = vertical->visualIndexAt(dirty.bottom());
        if (bottom == -1) bottom = vertical->count() - 1;
        const int top = vertical->visualIndexAt(dirty.top());
        if (top == -1 || top > bottom) continue;
        while (bottom > 0 && vertical->isSectionHidden(vertical->logicalIndex(bottom))) --bottom;

        for (int visual = top; visual <= bottom; ++visual) {
            const int row = vertical->logicalIndex(visual);
            if (vertical->isSectionHidden(row)) continue;
            // The line takes the row's last pixel: a row at 40 with height 20 has it at 59.
            const int y = view.rowViewportPosition(row) + view.rowHeight(row) - 1;
            FillLine(painter, QPoint(dirty.left(), y), QPoint(dirty.right(), y), colour);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int column = horizontal->logicalIndex(visual);
            if (horizontal->isSectionHidden(column)) continue;
            int x = view.columnViewportPosition(column);
            // The line closes the column on its far side in reading order: the right pixel left to
            // right, the left one right to left.
            if (!rightToLeft) x += view.columnWidth(column) - 1;
            FillLine(painter, QPoint(x, dirty.top()), QPoint(x, dirty.bottom()), colour);
        }
        // Without a header to border them, the first cells need a line on their top edge if the
        // style asks for it.
        if (leftAndTop && horizontal->isHidden()) {
            const int row = vertical->logicalIndex(top);
            const int y = view.rowViewportPosition(row);
            if (!vertical->isSectionHidden(row) && y == dirty.top())
                FillLine(painter, QPoint(dirty.left(), y), QPoint(dirty.right(), y), colour);
        }
        if (leftAndTop && vertical->isHidden()) {
            const int column = horizontal->logicalIndex(left);
            int x = view.columnViewportPosition(column);
            if (rightToLeft) x += view.columnWidth(left) - 1;
            if (!horizontal->isSectionHidden(column) &&
                x == (rightToLeft ? dirty.right() : dirty.left()))
                FillLine(painter, QPoint(x, dirty.top()), QPoint(x, dirty.bottom()), colour);
        }
    }
}

}  // namespace miretan
