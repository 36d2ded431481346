// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of text cells addressed (column, row), both from 0, column first. Cells are stored
// beyond the counts too: shrinking a count hides texts, growing it shows them again. Widths and
// heights exist only inside the counts; re-added columns and rows get the defaults.

#include <string>
#include <string_view>
#include <vector>

namespace miretan {

class CellTable {
public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 18;

    // Told of every change, so that a view can repaint. The table does not own it.
    class Listener {
    public:
        virtual void CellChanged(int column, int row) = 0;
        virtual void ShapeChanged() = 0;  // counts, fixed counts, widths or heights

    protected:
        ~Listener() = default;
    };

    CellTable(int colCount, int rowCount, int fixedCols = 0, int fixedRows = 0,
              bool editable = false);

    // The empty text for a cell never written; negative indices are a programming error.
    // Inline: a run reads cells hundreds of times.
    const std::string& GetCell(int column, int row) const {
        if (column < 0 || row < 0) ThrowIndexError();
        if (column >= storedCols_ || row >= storedRows_) return kNeverWritten;
        return cells_[static_cast<size_t>(row) * storedCols_ + column];
    }
    void SetCell(int column, int row, std::string_view text);

    // Storage for at least this shape in one step, so that later writes inside it never move
    // the stored texts. Inside it, SetCell on a table without a listener writes that one cell
    // and nothing else, so threads may write different cells at once (a sweep's plans do).
    void ReserveCells(int colCount, int rowCount);
    // Empties every text inside the counts (texts beyond them stay); a table never written has
    // nothing to do.
    void ClearCells();
    // The texts and heights of the rows below the `count` rows from `first` move up over them,
    // and the row count goes down by `count` (a table keeps one row); the rows that leave the
    // count keep no text. EGridIndexError for rows outside the count.
    void RemoveRows(int first, int count);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    int ColWidth(int column) const;
    int RowHeight(int row) const;
    void SetColWidth(int column, int pixels);  // EGridIndexError beyond the count
    void SetRowHeight(int row, int pixels);

    bool Editable() const { return editable_; }

    void SetListener(Listener* listener) { listener_ = listener; }

private:
    static inline const std::string kNeverWritten;
    [[noreturn]] static void ThrowIndexError();
    void Reserve(int column, int row);
    void NotifyShape();

    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    bool editable_;
    // Dense storage over every address ever written: row-major, storedCols_ wide.
    int storedCols_ = 0;
    int storedRows_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    Listener* listener_ = nullptr;
};

}  // namespace miretan
