// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "cell_delegate.h"
#include "cell_text_cut.h"
#include "grid_lines.h"

namespace miretan {

namespace {

// Before the model is set, so that its sections are made at the table's default sizes.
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
    HideDrawnGridLines(view);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// Each resize lays the header out anew: only the sections whose size differs are touched.
template <typename SizeOf>
void SizeSections(QHeaderView& header, int count, SizeOf sizeOf) {
    for (int section = 0; section < count; ++section) {
        const int size = sizeOf(section);
        if (header.sectionSize(section) != size) header.resizeSection(section, size);
    }
}

template <typename HeightOf>
void SizeSections(QTableView& view, const CellTable& table, HeightOf heightOf) {
    SizeSections(*view.horizontalHeader(), table.ColCount(),
                 [&table](int column) { return table.ColWidth(column); });
    SizeSections(*view.verticalHeader(), table.RowCount(), heightOf);
}

// The grid's current cell is never a header cell, however it is asked for: by a click, a drag,
// the keyboard or the program.
class BodyCellSelection final : public QItemSelectionModel {
public:
    explicit BodyCellSelection(CellTableModel& model, QObject* parent)
        : QItemSelectionModel(&model, parent), model_(model) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (index.isValid() && model_.IsFixed(index.column(), index.row())) return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    CellTableModel& model_;
};

// The header rows over the scrolled body: the table's first rows, always from the top. Their own
// selection, never the body's, so that a move of the body's current cell does not scroll them to
// it; the body sets their horizontal offset, nothing scrolls them down.
class HeaderRowsView final : public QTableView {
public:
    using QTableView::QTableView;

    void scrollTo(const QModelIndex& /*index*/, ScrollHint /*hint*/) override {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        FillGridLines(*this, event->region());
    }
};

}  // namespace

StringGrid::StringGrid(CellTable& table, const GridOptions& options, QWidget* parent)
    : QTableView(parent),
      model_(new CellTableModel(table, this)),
      drawCell_(options.drawCell),
      drawnAs_(options.drawnAs) {
    SetUpSections(*this);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers it all
    setModel(model_);
    QItemSelectionModel* plain = selectionModel();
    setSelectionModel(new BodyCellSelection(*model_, this));
    delete plain;
    setItemDelegate(new CellDelegate(options.drawCell, options.drawnAs, this));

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
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &StringGrid::PlaceHeaderRows);
    // A table laid out anew under the focus (a run started by its mnemonic, an undo) has lost its
    // current cell: the keyboard user is shown where he is again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (hasFocus()) MarkFirstCell();
    });
    ApplyGeometry();
}

void StringGrid::ApplyGeometry() {
    auto heightOf = [this](int row) { return ShownRowHeight(row); };
    SizeSections(*this, model_->Table(), heightOf);
    if (headerRows_) SizeSections(*headerRows_, model_->Table(), heightOf);
    PlaceHeaderRows();
    emit SectionsSized();
}

int StringGrid::ShownRowHeight(int row) const {
    const CellTable& table = model_->Table();
    int height = table.RowHeight(row);
    if (!drawnAs_ || row >= table.FixedRows()) return height;
    // The texts shown, which follow the language, in the font the delegate draws them with, in
    // the cell inside the grid line the view draws on its right and bottom.
    const int line = showGrid() ? 1 : 0;
    for (int column = 0; column < table.ColCount(); ++column)
        if (DrawingOf(*drawnAs_, column, row) == CellDrawing::Wrapped)
            height = std::max(
                height, line + WrappedTextHeight(font(), table.ColWidth(column) - line,
                                                 model_->index(row, column).data().toString()));
    return height;
}

void StringGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The cells are drawn from the model's shown texts, which follow the language; the data
    // itself has not changed, so the model tells no one of an edit.
    if (event->type() == QEvent::FontChange) ApplyGeometry();
    if (event->type() != QEvent::LanguageChange) return;
    ApplyGeometry();  // a wrapped header's lines follow its text
    viewport()->update();
    if (headerRows_) headerRows_->viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlaceHeaderRows();
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Qt makes a cell current on the first focus only; the keys coming in find one every time.
    if (event->reason() != Qt::MouseFocusReason) MarkFirstCell();
}

void StringGrid::MarkFirstCell() {
    if (currentIndex().isValid()) return;
    const CellTable& table = model_->Table();
    const QModelIndex first = model_->index(table.FixedRows(), table.FixedCols());
    if (first.isValid()) selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Moves that would end on a header cell end on the nearest other cell; with no current cell
    // (the focus coming in) that is the first cell after the header rows and columns.
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!next.isValid() || !model_->IsFixed(next.column(), next.row())) return next;
    const CellTable& table = model_->Table();
    const int row = std::max(next.row(), table.FixedRows());
    const int column = std::max(next.column(), table.FixedCols());
    if (row >= model_->rowCount() || column >= model_->columnCount()) return currentIndex();
    return model_->index(row, column);
}

int StringGrid::HeaderRowsHeight() const {
    int height = 0;
    for (int row = 0; row < model_->Table().FixedRows(); ++row) height += rowHeight(row);
    return height;
}

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    // A body cell scrolled to the top would stand under the header rows: the body scrolls back
    // until the cell shows below them.
    if (!index.isValid() || index.row() < model_->Table().FixedRows()) return;
    const int header = HeaderRowsHeight();
    QScrollBar& bar = *verticalScrollBar();
    while (bar.value() > bar.minimum() && visualRect(index).top() < header) {
        const int step =
            verticalScrollMode() == ScrollPerPixel ? header - visualRect(index).top() : 1;
        bar.setValue(bar.value() - step);
    }
}

void StringGrid::paintEvent(QPaintEvent* event) {
    // Every cell fills its own background (the delegate): the viewport is filled only where no
    // cell is, instead of all over before the cells.
    const QRegion outside = OutsideCells(*this, event->region());
    if (!outside.isEmpty()) {
        QPainter background(viewport());
        for (const QRect& rect : outside)
            background.fillRect(rect, viewport()->palette().brush(viewport()->backgroundRole()));
    }
    QTableView::paintEvent(event);
    FillGridLines(*this, event->region());
}

bool StringGrid::viewportEvent(QEvent* event) {
    // The header rows let the mouse through to the body they cover: a press there is on a header
    // cell, which changes nothing, and a resting mouse asks for that header cell's tooltip.
    const auto overHeader = [this](QPointF at) {
        return headerRows_ && headerRows_->isVisible() && at.y() < headerRows_->height();
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pressOnHeaderRows_ = overHeader(static_cast<QMouseEvent*>(event)->position());
            if (pressOnHeaderRows_) return true;
            break;
        case QEvent::MouseButtonRelease:
            if (std::exchange(pressOnHeaderRows_, false)) return true;
            break;
        case QEvent::ToolTip:
            if (overHeader(static_cast<QHelpEvent*>(event)->pos()))
                return QCoreApplication::sendEvent(headerRows_->viewport(), event);
            break;
        default:
            break;
    }
    return QTableView::viewportEvent(event);
}

void StringGrid::PlaceHeaderRows() {
    const int height = HeaderRowsHeight();
    // Unscrolled, the body shows the header rows in their place itself.
    if (!headerRows_ && (height == 0 || verticalScrollBar()->value() == 0)) return;
    if (!headerRows_) MakeHeaderRows();
    headerRows_->setVisible(height > 0);
    const QRect area = viewport()->geometry();
    headerRows_->setGeometry(area.x(), area.y(), area.width(), height);
    headerRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void StringGrid::MakeHeaderRows() {
    headerRows_ = new HeaderRowsView(this);
    SetUpSections(*headerRows_);
    headerRows_->setModel(model_);
    headerRows_->setItemDelegate(new CellDelegate(drawCell_, drawnAs_, headerRows_));
    headerRows_->setSelectionMode(QAbstractItemView::NoSelection);
    headerRows_->setAutoScroll(false);
    headerRows_->setFocusPolicy(Qt::NoFocus);
    headerRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    headerRows_->setFrameShape(QFrame::NoFrame);
    headerRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerRows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerRows_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SizeSections(*headerRows_, model_->Table(), [this](int row) { return ShownRowHeight(row); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, headerRows_->horizontalScrollBar(),
            &QScrollBar::setValue);
}

}  // namespace miretan
