// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_table.h"

#include <algorithm>
#include <utility>

#include "errors.h"

namespace miretan {

namespace {
// Keeps the texts in one row-major block that grows to cover the addresses written or reserved,
// independently of the counts, which bound the widths, the heights and what the listener hears
// about. SetCell has Reserve enlarge the block when an address lies outside it. Changes of shape
// update counts, sizes and fixed counts first and call NotifyShape last, so a listener that reads
// the table back finds it consistent. Both counts stay at least 1 and the fixed counts below them.
void CheckAddress(int column, int row) {
    if (column < 0 || row < 0) throw EGridIndexError();
}
}  // namespace

// The fixed counts are clamped against the members, already raised to 1, not the parameters: 0
// columns with 3 fixed become 1 column with 0 fixed.
CellTable::CellTable(int colCount, int rowCount, int fixedCols, int fixedRows, bool editable)
    : colCount_(std::max(colCount, 1)),
      rowCount_(std::max(rowCount, 1)),
      fixedCols_(std::clamp(fixedCols, 0, colCount_ - 1)),
      fixedRows_(std::clamp(fixedRows, 0, rowCount_ - 1)),
      editable_(editable),
      colWidths_(colCount_, DefaultColWidth),
      rowHeights_(rowCount_, DefaultRowHeight) {}

void CellTable::ThrowIndexError() { throw EGridIndexError(); }

void CellTable::SetCell(int column, int row, std::string_view text) {
    CheckAddress(column, row);
    if (column >= storedCols_ || row >= storedRows_) {
        if (text.empty()) return;  // an empty text is a never-written cell
        // Growing moves every stored text, and the new one may be one of them.
        const std::string copy(text);
        Reserve(column, row);
        // The index must be computed after Reserve, which may have changed storedCols_.
        cells_[static_cast<size_t>(row) * storedCols_ + column] = copy;
        if (listener_ && column < colCount_ && row < rowCount_) listener_->CellChanged(column, row);
        return;
    }
    std::string& cell = cells_[static_cast<size_t>(row) * storedCols_ + column];
    if (!listener_) {  // nobody to tell, so no need to see whether the text changes
        cell.assign(text);
        return;
    }
    if (cell == text) return;
    cell.assign(text);
    if (column < colCount_ && row < rowCount_) listener_->CellChanged(column, row);
}

void CellTable::Reserve(int column, int row) {
    const int cols = std::max(storedCols_, column + 1);
    const int rows = std::max(storedRows_, row + 1);
    // A new width changes the index of cells below the first row: column 1, row 2 is at 7 when
    // rows are 3 wide and at 11 when 5 wide. More rows alone leave the indices as they are.
    if (cols != storedCols_) {
        std::vector<std::string> wider(static_cast<size_t>(cols) * rows);
        for (int r = 0; r < storedRows_; ++r)
            for (int c = 0; c < storedCols_; ++c)
                wider[static_cast<size_t>(r) * cols + c] =
                    std::move(cells_[static_cast<size_t>(r) * storedCols_ + c]);
        cells_ = std::move(wider);
    } else {
        cells_.resize(static_cast<size_t>(cols) * rows);
    }
    storedCols_ = cols;
    storedRows_ = rows;
}

void CellTable::ReserveCells(int colCount, int rowCount) {
    // Counts become last indices, and a count of 0 still asks for index 0: ReserveCells(0, 5) on
    // an unwritten table stores 1 column by 5 rows.
    if (colCount > storedCols_ || rowCount > storedRows_)
        Reserve(std::max(colCount, 1) - 1, std::max(rowCount, 1) - 1);
}

void CellTable::ClearCells() {
    const int cols = std::min(colCount_, storedCols_);
    const int rows = std::min(rowCount_, storedRows_);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < cols; ++column) {
            std::string& cell = cells_[static_cast<size_t>(row) * storedCols_ + column];
            if (cell.empty()) continue;
            cell.clear();
            if (listener_) listener_->CellChanged(column, row);
        }
    }
}

void CellTable::RemoveRows(int first, int count) {
    if (first < 0 || count < 0 || first + count > rowCount_) throw EGridIndexError();
    if (count == 0) return;
    const int rows = std::min(rowCount_, storedRows_);
    if (first < rows) {
        // Rows past the stored part map to its end: with 4 stored rows, removing 5 from row 2
        // moves nothing and clears rows 2 and 3.
        const auto at = [&](int row) {
            return cells_.begin() + static_cast<ptrdiff_t>(std::min(row, rows)) * storedCols_;
        };
        const auto end = std::move(at(first + count), at(rows), at(first));
        // Moved-from strings have unspecified contents, so the vacated rows are cleared
        // explicitly.
        std::for_each(end, at(rows), [](std::string& cell) { cell.clear(); });
    }
    rowHeights_.erase(rowHeights_.begin() + first, rowHeights_.begin() + first + count);
    rowCount_ -= count;
    // Removing every row leaves one, its text already cleared, with the default height.
    if (rowCount_ == 0) {
        rowCount_ = 1;
        rowHeights_.push_back(DefaultRowHeight);
    }
    if (fixedRows_ >= rowCount_) fixedRows_ = rowCount_ - 1;
    NotifyShape();
}

void CellTable::SetColCount(int count) {
    count = std::max(count, 1);
    // Compared after raising to 1, so asking for 0 on a one-column table changes and reports
    // nothing.
    if (count == colCount_) return;
    colWidths_.resize(count, DefaultColWidth);
    colCount_ = count;
    if (fixedCols_ >= count) fixedCols_ = count - 1;
    NotifyShape();
}

void CellTable::SetRowCount(int count) {
    count = std::max(count, 1);
    if (count == rowCount_) return;
    rowHeights_.resize(count, DefaultRowHeight);
    rowCount_ = count;
    if (fixedRows_ >= count) fixedRows_ = count - 1;
    NotifyShape();
}

void CellTable::SetFixedRows(int count) {
    // Reports a shape change even when the clamped count equals the old one.
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    NotifyShape();
}

int CellTable::ColWidth(int column) const {
    if (column < 0 || column >= colCount_) throw EGridIndexError();
    return colWidths_[column];
}

int CellTable::RowHeight(int row) const {
    if (row < 0 || row >= rowCount_) throw EGridIndexError();
    return rowHeights_[row];
}

void CellTable::SetColWidth(int column, int pixels) {
    if (column < 0 || column >= colCount_) throw EGridIndexError();
    colWidths_[column] = pixels;
    NotifyShape();
}

void CellTable::SetRowHeight(int row, int pixels) {
    if (row < 0 || row >= rowCount_) throw EGridIndexError();
    rowHeights_[row] = pixels;
    NotifyShape();
}

void CellTable::NotifyShape() {
    if (listener_) listener_->ShapeChanged();
}

}  // namespace miretan
