#include "grid_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include "cell_delegate.h"

namespace miretan {

namespace {

void SetUpSections(QTableView& view) {
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    for (QHeaderView* header : {view.horizontalHeader(), view.verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    view.verticalHeader()->setDefaultSectionSize(CellTable::DefaultRowHeight);
    view.horizontalHeader()->setDefaultSectionSize(CellTable::DefaultColWidth);
    view.setWordWrap(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

}  // namespace

StringGrid::StringGrid(CellTable& table, const GridOptions& options, QWidget* parent)
    : QTableView(parent),
      model_(new CellTableModel(table, this)),
      headerRows_(new QTableView(this)) {
    setModel(model_);
    setItemDelegate(new CellDelegate(options.drawCell, this));
    SetUpSections(*this);

    headerRows_->setModel(model_);
    headerRows_->setItemDelegate(new CellDelegate(options.drawCell, headerRows_));
    headerRows_->setSelectionModel(selectionModel());
    SetUpSections(*headerRows_);
    headerRows_->setFocusPolicy(Qt::NoFocus);
    headerRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    headerRows_->setFrameShape(QFrame::NoFrame);
    headerRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerRows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerRows_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, headerRows_->horizontalScrollBar(),
            &QScrollBar::setValue);

    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(options.blockSelection ? QAbstractItemView::ContiguousSelection
                                            : QAbstractItemView::SingleSelection);
    setEditTriggers(table.Editable()
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    if (!options.scrollBars) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (options.verticalOnly) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(model_, &CellTableModel::GeometryChanged, this, &StringGrid::ApplyGeometry);
    connect(model_, &QAbstractItemModel::modelReset, this, &StringGrid::ApplyGeometry);
    ApplyGeometry();
}

void StringGrid::ApplyGeometry() {
    const CellTable& table = model_->Table();
    for (int column = 0; column < table.ColCount(); ++column)
        horizontalHeader()->resizeSection(column, table.ColWidth(column));
    for (int row = 0; row < table.RowCount(); ++row)
        verticalHeader()->resizeSection(row, table.RowHeight(row));
    for (int column = 0; column < table.ColCount(); ++column)
        headerRows_->horizontalHeader()->resizeSection(column, table.ColWidth(column));
    for (int row = 0; row < table.RowCount(); ++row)
        headerRows_->verticalHeader()->resizeSection(row, table.RowHeight(row));
    PlaceHeaderRows();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlaceHeaderRows();
}

void StringGrid::PlaceHeaderRows() {
    const CellTable& table = model_->Table();
    int height = 0;
    for (int row = 0; row < table.FixedRows(); ++row) height += table.RowHeight(row);
    headerRows_->setVisible(height > 0);
    const QRect area = viewport()->geometry();
    headerRows_->setGeometry(area.x(), area.y(), area.width(), height);
    headerRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

}  // namespace miretan
