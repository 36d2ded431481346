// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_table_model.h"

#include <QStringList>
#include <exception>

#include "report/plan_text.h"

namespace miretan {

// Serves a CellTable to Qt views by reading the table's cells live while caching its row, column
// and fixed counts. The constructor registers the model as the table's listener, so edits made
// through setData and writes made elsewhere both come back through CellChanged or ShapeChanged.
// The cached counts change only in ReadShape, between the begin and end of a reset, so that views
// never see a shape they were not told of. An open BulkChange silences both callbacks through
// bulkDepth_ and resets once at the end.
CellTableModel::CellTableModel(CellTable& table, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      rows_(table.RowCount()),
      cols_(table.ColCount()),
      fixedRows_(table.FixedRows()),
      fixedCols_(table.FixedCols()) {
    table_.SetListener(this);
}

// The table is held by reference and keeps a pointer to this model until told otherwise, so the
// table must outlive the model, and a later cell change must not call into a destroyed one.
CellTableModel::~CellTableModel() { table_.SetListener(nullptr); }

void CellTableModel::ReadShape() {
    rows_ = table_.RowCount();
    cols_ = table_.ColCount();
    fixedRows_ = table_.FixedRows();
    fixedCols_ = table_.FixedCols();
}

int CellTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no children: below a valid parent there are no rows. The cached count is
    // returned, not the table's own, which may already differ before a reset.
    return parent.isValid() ? 0 : rows_;
}

int CellTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

bool CellTableModel::IsFixed(int column, int row) const {
    // Either side is enough: with one fixed row and one fixed column, (3, 0) and (0, 4) are fixed
    // and (1, 1) is not.
    return column < fixedCols_ || row < fixedRows_;
}

QVariant CellTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
        case Qt::DisplayRole:  // the plan's texts in the interface's language
            return PlanText(table_.GetCell(index.column(), index.row()));
        case Qt::EditRole:  // the cell's own text, which an edit changes
            return QString::fromStdString(table_.GetCell(index.column(), index.row()));
        case Qt::AccessibleTextRole:
            return AccessibleText(index.column(), index.row());
        case FixedCellRole:
            return IsFixed(index.column(), index.row());
        default:
            return {};
    }
}

bool CellTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An invalid index gets no flags, so this one test turns away bad addresses, fixed cells and a
    // table that is not editable.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    try {
        // No dataChanged is emitted here: the table's notification does it through CellChanged.
        table_.SetCell(index.column(), index.row(), value.toString().toStdString());
    } catch (const std::exception&) {
        return false;  // the address was checked above; nothing else can fail but memory
    }
    return true;
}

Qt::ItemFlags CellTableModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    if (IsFixed(index.column(), index.row())) return Qt::ItemIsEnabled;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (table_.Editable()) result |= Qt::ItemIsEditable;
    return result;
}

// "Групповая премия, 5-й месяц: 28,80": the cell with its row's label and its column's header,
// as far as the table has them.
QString CellTableModel::AccessibleText(int column, int row) const {
    QString text = PlanText(table_.GetCell(column, row));
    if (IsFixed(column, row)) return text;
    QStringList names;
    // Column 0 holds the row labels, so a cell in it gets no label of its own.
    if (column > 0) names << PlanText(table_.GetCell(0, row));
    if (fixedRows_ > 0 && row > 0) {
        const QString header = PlanText(table_.GetCell(column, 0));
        bool number = false;
        const int month = header.toInt(&number);
        // With months on, a header "5" parses and becomes MonthName(5); a header that is no number
        // stays as it is.
        names << (columnsAreMonths_ && number ? MonthName(month) : header);
    }
    // Empty labels would leave stray commas in the joined text.
    names.removeAll(QString());
    return names.isEmpty() ? text : names.join(QStringLiteral(", ")) + QStringLiteral(": ") + text;
}

void CellTableModel::CellChanged(int column, int row) {
    if (bulkDepth_ > 0) return;
    // The table addresses cells by column then row, Qt's index by row then column.
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void CellTableModel::ShapeChanged() {
    if (bulkDepth_ > 0) return;
    // A reset costs the views their selection and current cell, so a change of widths or heights
    // alone does without it.
    if (table_.RowCount() != rows_ || table_.ColCount() != cols_ ||
        table_.FixedRows() != fixedRows_ || table_.FixedCols() != fixedCols_) {
        // The table has already changed; views ask for nothing between these two calls.
        beginResetModel();
        ReadShape();
        endResetModel();
    }
    emit GeometryChanged();
}

CellTableModel::BulkChange::BulkChange(CellTableModel& model) : model_(model) {
    // Only the outermost of nested changes begins the reset; the inner ones just raise the depth.
    if (model_.bulkDepth_++ == 0) model_.beginResetModel();
}

CellTableModel::BulkChange::~BulkChange() {
    if (--model_.bulkDepth_ > 0) return;
    // The counts must be new before endResetModel, when views ask for them again. GeometryChanged
    // follows for any ShapeChanged held back meanwhile.
    model_.ReadShape();
    model_.endResetModel();
    emit model_.GeometryChanged();
}

}  // namespace miretan
