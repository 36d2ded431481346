// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid lines of a table view, filled rather than drawn. QTableView draws each line with its
// line drawer, which costs more per pixel than a fill by far: at the window's first frame the
// plan grid's lines cost more than all its cells' backgrounds. A view using this keeps its grid
// shown, so that its cells stay one pixel inside the lines, with the grid style Qt::NoPen, and
// fills the same pixels in the same colour after its cells.

#include <QRegion>

class QTableView;

namespace miretan {

// Lines the view's own grid would draw: no pen, so the view draws none.
void HideDrawnGridLines(QTableView& view);

// The part of `region` of the view's viewport that no cell or line covers: beyond the last
// column and below the last row. A view whose cells all fill their backgrounds needs its
// viewport filled only there.
QRegion OutsideCells(const QTableView& view, const QRegion& region);

// Fills the lines QTableView would draw over `region` of the viewport, in the colour the
// view's style gives for its palette. Call it from the view's paintEvent, after QTableView's.
void FillGridLines(QTableView& view, const QRegion& region);

}  // namespace miretan
