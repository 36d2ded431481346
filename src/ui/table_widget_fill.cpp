// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_widget_fill.h"

#include <QHeaderView>
#include <QTableWidget>

#include "model/cell_table.h"
#include "report/plan_text.h"

namespace miretan {

void FillTableWidget(QTableWidget& widget, const CellTable& table) {
    widget.clear();
    widget.setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget.verticalHeader()->hide();
    widget.setColumnCount(table.ColCount());
    // Row 0 becomes the headers, so 5 table rows give 4 here; an empty table gives 0 and not -1.
    widget.setRowCount(table.RowCount() > 0 ? table.RowCount() - 1 : 0);
    QStringList headers;
    for (int column = 0; column < table.ColCount(); ++column)
        headers << PlanText(table.GetCell(column, 0));
    widget.setHorizontalHeaderLabels(headers);
    for (int row = 1; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            // The widget takes ownership of the item in setItem.
            auto* item = new QTableWidgetItem(PlanText(table.GetCell(column, row)));
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            widget.setItem(row - 1, column, item);
        }
    // Columns first, once all the texts are in: the height of a wrapped text depends on its
    // column's width.
    widget.resizeColumnsToContents();
    widget.resizeRowsToContents();
}

}  // namespace miretan
