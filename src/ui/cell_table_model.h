// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt face of a CellTable: the grids show the table itself, there is no copy. Every cell
// change reaches the view through CellTable::Listener; a calculation run, which writes hundreds
// of cells, is wrapped in a BulkChange so that the view sees one reset instead.

#include <QAbstractTableModel>

#include "model/cell_table.h"

namespace miretan {

class CellTableModel final : public QAbstractTableModel, private CellTable::Listener {
    Q_OBJECT

public:
    // Header cells (the table's fixed rows and columns) answer true to this role.
    static constexpr int FixedCellRole = Qt::UserRole + 1;

    explicit CellTableModel(CellTable& table, QObject* parent = nullptr);
    ~CellTableModel() override;

    CellTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool IsFixed(int column, int row) const;
    // The plan table's columns are months: a screen reader names a cell's column "5-й месяц"
    // rather than by its header's number.
    void SetColumnsAreMonths(bool months) { columnsAreMonths_ = months; }

    // While one lives, the table's notifications are held back; its end resets the model once,
    // also when the work inside ends with an exception.
    class BulkChange {
    public:
        explicit BulkChange(CellTableModel& model);
        ~BulkChange();
        BulkChange(const BulkChange&) = delete;
        BulkChange& operator=(const BulkChange&) = delete;

    private:
        CellTableModel& model_;
    };

signals:
    // Column widths or row heights changed: the view sizes its sections anew.
    void GeometryChanged();

private:
    void CellChanged(int column, int row) override;
    void ShapeChanged() override;
    void ReadShape();  // the counts the views are told of, taken from the table

    CellTable& table_;
    int rows_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    int bulkDepth_ = 0;
    bool columnsAreMonths_ = false;

    QString AccessibleText(int column, int row) const;
};

}  // namespace miretan
