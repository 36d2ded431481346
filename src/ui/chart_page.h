// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart page «График»: the income chart of the last run with its break-even caption, the
// summary under it and «Сохранить график…». Every figure is read back from the plan table's
// texts (ReadPlanFigures), so the chart cannot disagree with the table.
//
// The controls are made when the page is first shown, so that start-up does not pay for them.
// After every run the page learns how the run ended; the chart is rebuilt at once while the
// page shows, otherwise when it is next shown. Before the first run a one-line hint stands in
// for it; after a run that stopped, a line names the month and the message, above the chart of
// the months that were completed.
//
// Redraw is the one place that gives the chart its figures: a second plan's income line (a
// comparison) is one more line of the chart model, on the chart's axes. The second plan is
// fixed: its line stays through later runs until «Убрать сравнение» takes it away.

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "calc/plan_figures.h"
#include "model/cell_table.h"
#include "report/chart_model.h"

class QLabel;
class QPushButton;
class QWidget;

namespace miretan {

class ChartView;

// Qt's own save dialog for the chart's image, PNG or SVG, proposing «График» or the name chosen
// last (`lastName`, updated). Returns the path, or "" when the user cancels.
QString AskChartImageName(QWidget* parent, QString& lastName);

class ChartPage final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<QString()> askImageName;  // the image's path, or "" when cancelled
        std::function<void(const std::exception&)> showError;
    };

    ChartPage(QWidget& tab, const CellTable& plan, Hooks hooks);
    ~ChartPage() override;

    // After every run, also one that stopped: `depth` is the depth the run laid the table out
    // for, `stopMessage` the error box's text, empty when the run completed.
    void RunEnded(int depth, const std::string& stopMessage);

    // Makes the controls now if they are not there yet; the page's first showing does it.
    void Build();
    bool Built() const { return view_ != nullptr; }

    // After «Сравнить…»: the compared plan's figures, read from its run's table by the
    // comparison, drawn as a second income line beside the plan's own from now on.
    void ShowComparison(PlanFigures figuresB);
    // «Убрать сравнение»: the chart shows the plan alone again.
    void ClearComparison();
    const std::optional<PlanFigures>& ComparisonFigures() const { return comparison_; }

    // The chart shown, laid out at the view's size; null before the first run, after a run
    // that completed no month, or before the page was built.
    const ChartModel* Chart() const;
    const PlanFigures& Figures() const { return figures_; }

    // «Сохранить график…»: asks for a file and writes the chart as the page shows it.
    void OnSaveChart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Redraw();
    void RetranslateButtons();

    QWidget& tab_;
    const CellTable& plan_;
    Hooks hooks_;
    bool ran_ = false;
    int depth_ = 0;
    std::string stopMessage_;
    bool stale_ = true;  // the chart does not show the last run yet
    PlanFigures figures_;
    std::optional<PlanFigures> comparison_;

    QLabel* note_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* clearComparisonButton_ = nullptr;
    ChartView* view_ = nullptr;
    QLabel* summary_ = nullptr;
    bool drawn_ = false;  // the view shows a chart of at least one month
};

}  // namespace miretan
