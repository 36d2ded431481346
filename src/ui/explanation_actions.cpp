// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's explanations: the panel under the plan grid, opened by a click on a plan
// cell, by Enter or F1 on the current one, or by «Как посчитано?» in its context menu, and
// following the current cell while open; and the operand links, which select their cell.

#include <algorithm>

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include "calc_page.h"
#include "error_box.h"
#include "explanation_panel.h"
#include "main_window.h"

namespace miretan {

// Joins the plan grid to the panel that explains a cell. A click, Enter or F1, the context menu
// and, while the panel is open, a move of the current cell lead to OnExplainCell, which asks
// explanations_ about the cell and fills the panel. An operand link comes back through
// ShowOperand, which moves a grid's current cell; in the plan grid that makes the open panel
// explain the operand in turn. PlaceExplanationPanel divides the plan box between grid and panel
// whenever the panel is shown or hidden. The plan box and its grid must exist before
// ConnectExplanations runs.
void MainWindow::ConnectExplanations() {
    explanationPanel_ = new ExplanationPanel(
        [this](const ValueSource& from) {
            RunHandler([&] { ShowOperand(from); },
                       [this](const std::exception& error) { ShowError(error); });
        },
        calcPage_.planBox);
    explanationPanel_->installEventFilter(this);
    StringGrid* grid = calcPage_.planGrid;
    connect(grid, &QAbstractItemView::clicked, this, &MainWindow::OnExplainCell);
    // The open panel explains the current cell however it moves: keys, links, the program.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Without this test, moving through the grid with the arrow keys would open a
                // closed panel.
                if (explanationPanel_->isVisible()) OnExplainCell(current);
            });
    grid->installEventFilter(this);

    planCellMenu_ = new QMenu(this);
    planCellMenu_->setObjectName(QStringLiteral("PlanCellMenu"));
    QAction* explain = planCellMenu_->addAction(tr("Как посчитано?"));
    explain->setObjectName(QStringLiteral("ExplainCellAction"));
    connect(explain, &QAction::triggered, this, [this] { OnExplainCell(menuCell_); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
        const QModelIndex index = grid->indexAt(at);
        if (!index.isValid() || index.row() == 0 || index.column() == 0) return;
        // popup() returns at once, so the cell is kept for the action, which reads it when it is
        // triggered.
        menuCell_ = index;
        planCellMenu_->popup(grid->viewport()->mapToGlobal(at));
    });
}

// True means the key is used up and the grid does not get it; the panel's own events are watched
// but passed on.
bool MainWindow::ExplanationKey(QObject* watched, QEvent* event) {
    if (watched == explanationPanel_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // isVisible() already gives the new state when either event arrives, and the placing
        // relies on it.
        PlaceExplanationPanel();
        return false;
    }
    if (watched != calcPage_.planGrid || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_F1) return false;
    OnExplainCell(calcPage_.planGrid->currentIndex());
    return true;
}

void MainWindow::OnExplainCell(const QModelIndex& index) {
    RunHandler(
        [&] {
            const int row = index.row();
            const int month = index.column();
            // Row 0 and column 0 hold headings, which have nothing to explain.
            if (!index.isValid() || row < 1 || month < 1) return;
            if (!explanations_) {
                explanationPanel_->ShowNote(
                    QT_TR_NOOP("Расчёта ещё не было: нажмите «Расчитать МП»."));
                return;
            }
            // The month goes before the row here, as the column does in GetCell, while a model
            // index takes the row first.
            if (const auto cell = explanations_->ExplainCell(planTable_, month, row)) {
                explanationPanel_->Show(*cell, *explanations_);
                return;
            }
            explanationPanel_->ShowNote(QT_TR_NOOP("Расчёт остановился раньше этой ячейки."));
        },
        [this](const std::exception& error) { ShowError(error); });
}

void MainWindow::ShowOperand(const ValueSource& from) {
    switch (from.table) {
        case SourceTable::Plan: {
            StringGrid* grid = calcPage_.planGrid;
            tabs_->setCurrentWidget(calcTab_);
            // A plan operand is addressed by its row's label in column 0 and by its column; if no
            // label matches, the tab is shown and the current cell stays.
            for (int row = 1; row < planTable_.RowCount(); ++row)
                if (planTable_.GetCell(0, row) == from.name) {
                    const QModelIndex cell = grid->Model().index(row, from.column);
                    grid->setCurrentIndex(cell);
                    grid->scrollTo(cell);
                    grid->setFocus();
                    return;
                }
            return;
        }
        case SourceTable::Input:
            tabs_->setCurrentWidget(calcTab_);
            if (from.name == "motivation") {
                calcPage_.motivationEdit->setFocus();
                calcPage_.motivationEdit->selectAll();
            }
            return;
        case SourceTable::None:
        case SourceTable::Extra:
            return;
        default:
            break;
    }
    tabs_->setCurrentWidget(settingsTab_);
    SettingsPage& page = SettingsControls();
    // Whatever table is left after the named ones goes to leaderBonusGrid, so a new SourceTable
    // value needs a branch of its own here or a case above.
    StringGrid* grid = from.table == SourceTable::Base       ? page.baseValuesGrid
                       : from.table == SourceTable::Discount ? page.volumeDiscountGrid
                       : from.table == SourceTable::Premium  ? page.premiumGrid
                                                             : page.leaderBonusGrid;
    const QModelIndex cell = grid->Model().index(from.row, from.column);
    grid->setCurrentIndex(cell);
    grid->scrollTo(cell);
    grid->setFocus();
}

void MainWindow::PlaceExplanationPanel() {
    if (!explanationPanel_) return;
    QGroupBox* box = calcPage_.planBox;
    StringGrid* grid = calcPage_.planGrid;
    const int full = box->height() - 30;
    if (!explanationPanel_->isVisible()) {
        grid->resize(grid->width(), full);
        return;
    }
    // With a box 400 high, full is 370, the grid gets 370 - 150 - 4 = 216 and the panel its whole
    // 150. With a box of 200, full is 170, the grid stops at its minimum of 60 and the panel
    // shrinks to 170 - 60 - 4 = 106.
    const int gridHeight = std::max(60, full - ExplanationPanel::kHeight - 4);
    grid->resize(grid->width(), gridHeight);
    explanationPanel_->setGeometry(kPlanGridInset, grid->y() + gridHeight + 4,
                                   box->width() - 2 * kPlanGridInset,
                                   std::min(ExplanationPanel::kHeight, full - gridHeight - 4));
}

}  // namespace miretan
