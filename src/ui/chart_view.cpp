// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "report/chart_painter.h"
#include "report/comparison_line.h"

namespace miretan {
namespace {

// A tooltip stays while the mouse rests on its figure; Qt's default would hide it after ten
// seconds.
constexpr int kTooltipShownMs = 10 * 60 * 1000;

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Layout();
}

void ChartView::SetFigures(const PlanFigures& figures,
                           const std::optional<PlanFigures>& comparison) {
    figures_ = figures;
    comparison_ = comparison;
    Layout();
    update();
}

void ChartView::Layout() {
    model_ = BuildChartModel(figures_, comparison_ ? &*comparison_ : nullptr, ComparisonLineName(),
                             QSizeF(size()), StandardChartFonts());
}

void ChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintChart(painter, model_);
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void ChartView::ShowTooltipAt(QPoint position, QPoint globalPosition) {
    const std::optional<ChartHit> hit = HitAt(model_, QPointF(position));
    if (!hit) {
        QToolTip::hideText();
        return;
    }
    // Qt moves a tooltip only when the mouse leaves the rectangle it was given: a rectangle of
    // the mouse's own pixel makes it follow the mouse over the figure. Every move over the
    // figure shows it anew, so it stays as long as the mouse does.
    QToolTip::showText(globalPosition, hit->tooltip, this, QRect(position, QSize(1, 1)),
                       kTooltipShownMs);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    ShowTooltipAt(event->position().toPoint(), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

bool ChartView::event(QEvent* event) {
    // Qt's resting-mouse tooltip event answers with the figure under the mouse, not with the
    // widget's empty tooltip, which would hide the one shown.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowTooltipAt(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

}  // namespace miretan
