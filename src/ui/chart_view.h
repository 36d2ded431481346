// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget that shows the income chart on the chart page: the chart laid out anew at the
// widget's size whenever it changes, drawn by the one chart painter. Resting the mouse on a
// column segment, a line's point or the break-even mark shows that figure's tooltip with the
// table's own text; it stays while the mouse stays on it and follows the mouse there.

#include <QWidget>
#include <optional>

#include "calc/plan_figures.h"
#include "report/chart_model.h"

namespace miretan {

class ChartView final : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent);

    // The figures of a run (and of a compared plan, or none) to chart from now on.
    void SetFigures(const PlanFigures& figures, const std::optional<PlanFigures>& comparison);

    // The chart as it is laid out at the widget's size now.
    const ChartModel& Model() const { return model_; }

    QSize sizeHint() const override { return {900, 420}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Layout();
    void ShowTooltipAt(QPoint position, QPoint globalPosition);

    PlanFigures figures_;
    std::optional<PlanFigures> comparison_;
    ChartModel model_;
};

}  // namespace miretan
