// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A string grid: a table view over one CellTable, with grid lines between all cells, header
// cells drawn by the delegate instead of Qt's header views, and the column widths and row
// heights the table holds (a header row whose cells wrap their texts grows to the lines of the
// texts shown, in either language and with any font). Header rows do not scroll, and no body cell
// the grid scrolls to stands under them. A header cell never becomes the current cell: a click on
// it changes nothing, the keys move within the other cells, and the focus coming in lands on the
// first of them, also when the table is laid out anew under the focus. A cell whose text is cut
// shows it as a tooltip.

#include <QTableView>
#include <optional>

#include "cell_drawing.h"
#include "cell_table_model.h"

namespace miretan {

struct GridOptions {
    bool scrollBars = true;       // as needed; false: none at all
    bool verticalOnly = false;    // the plan grid scrolls down only
    bool blockSelection = false;  // a rectangle of cells can be selected with the mouse
    DrawCellHandler drawCell = nullptr;
    std::optional<SettingsTableId> drawnAs;  // the table whose drawing drawCell repaints
};

class StringGrid final : public QTableView {
    Q_OBJECT

public:
    StringGrid(CellTable& table, const GridOptions& options, QWidget* parent = nullptr);

    CellTableModel& Model() const { return *model_; }
    // Scrolls as QTableView does, and then so that a body cell does not stand under the header
    // rows.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The column widths and row heights were laid out anew (the table's sizes changed, its texts,
    // the language or the font): whatever holds the grid may follow its height.
    void SectionsSized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;  // the cells, then their lines filled
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void ApplyGeometry();
    int ShownRowHeight(int row) const;
    int HeaderRowsHeight() const;
    void PlaceHeaderRows();
    void MakeHeaderRows();
    // Makes the first body cell current when there is none, without selecting it.
    void MarkFirstCell();

    CellTableModel* model_;
    DrawCellHandler drawCell_;
    std::optional<SettingsTableId> drawnAs_;
    // The header rows stay in place while the body scrolls: a second view of the same model
    // lies over the top of the viewport, made when the body is first scrolled down.
    QTableView* headerRows_ = nullptr;
    bool pressOnHeaderRows_ = false;  // its release is theirs as well
};

}  // namespace miretan
