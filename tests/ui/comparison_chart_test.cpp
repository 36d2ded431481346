// SPDX-License-Identifier: GPL-3.0-or-later
// The chart page after «Сравнить…»: the compared plan's «Общий доход лидера» as a second line
// beside the plan's own, its points and tooltip the compared plan's table texts, kept through
// later runs (the compared plan is fixed) and taken away by «Убрать сравнение».
//
// The compared plan's texts are read here from its own run's table, by the row label.

#include <QComboBox>
#include <QDialog>
#include <QLineF>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "model/errors.h"
#include "model/numeric_text.h"
#include "report/comparison_line.h"
#include "scenario/plan_runner.h"
#include "settings/settings_tables.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/chart_page.h"
#include "ui/chart_view.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/widget_helpers.h"

using miretan::CellTable;
using miretan::testing::Text;
using miretan::testing::WindowFixture;

namespace {

class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;
    QStringList errors;

protected:
    void ShowError(const std::exception& error) override {
        errors << Text(miretan::ErrorBoxText(error));
    }
    void RunDialog(QDialog& /*dialog*/) override {}  // the pinned plan is compared as it opens
};

// The «Общий доход лидера» texts of a plan's completed months, read from its table.
QStringList IncomeTexts(const CellTable& plan) {
    int row = 0;
    while (row < plan.RowCount() &&
           Text(plan.GetCell(0, row)) != QStringLiteral("Общий доход лидера"))
        ++row;
    QStringList texts;
    for (int month = 1; month < plan.ColCount() && !plan.GetCell(month, row).empty(); ++month)
        texts << Text(plan.GetCell(month, row));
    return texts;
}

double Amount(const QString& text) {
    return static_cast<double>(miretan::ParseDecimal(text.toStdString()));
}

}  // namespace

class ComparisonChartTest : public QObject, WindowFixture<TestMainWindow> {
    Q_OBJECT

    const miretan::ChartModel* Chart() const { return window_->ChartControls().Chart(); }
    const miretan::ChartLine* ComparisonLine() const {
        if (!Chart() || Chart()->lines.size() < 3) return nullptr;
        return &Chart()->lines.back();
    }
    void SetRegistrations(const char* text) {
        window_->Settings().BaseValuesTable.SetCell(miretan::kValueColumn,
                                                    miretan::kRegistrationsPerMonthRow, text);
    }
    // The line holds B's texts, month by month, within the chart's axes.
    void VerifyLineIsThePlan(const QStringList& texts) {
        const miretan::ChartLine* line = ComparisonLine();
        QVERIFY(line);
        QCOMPARE(line->name, QStringLiteral("Общий доход лидера (B)"));
        QVERIFY(line->dashed);
        QCOMPARE(int(line->points.size()), texts.size());
        const miretan::ChartModel& chart = *Chart();
        QVERIFY(chart.monthCount >= texts.size());
        const double scale = chart.plot.height() / (chart.amounts.high - chart.amounts.low);
        for (int month = 1; month <= texts.size(); ++month) {
            const QPointF at = line->points[month - 1].at;
            QVERIFY(qAbs(chart.zeroY - at.y() - Amount(texts[month - 1]) * scale) < 1e-6);
            QVERIFY(qAbs(at.x() - chart.XOf(month)) < 1e-9);
            QVERIFY(chart.plot.top() - 1e-6 <= at.y() && at.y() <= chart.plot.bottom() + 1e-6);
        }
        QCOMPARE(chart.legend.back().name, line->name);
    }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        miretan::UseRussian(*qApp);
    }
    void init() {
        OpenWindow();
        ShowWindow();
    }
    void cleanup() { CloseWindow(); }

    void secondIncomeLineIsThePinnedPlan_data() {
        QTest::addColumn<QString>("registrations");  // the plan A's, the pinned one keeps 2
        QTest::addColumn<int>("monthsIndex");        // A's month count: index + 1
        QTest::newRow("fewer registrations: B above A") << QStringLiteral("1") << 11;
        QTest::newRow("more registrations: B below A") << QStringLiteral("4") << 11;
        QTest::newRow("A of 5 months, B of 12") << QStringLiteral("2") << 4;
    }
    void secondIncomeLineIsThePinnedPlan() {
        QFETCH(QString, registrations);
        QFETCH(int, monthsIndex);
        ClickSetting("PinPlanButton");
        miretan::PlanRunner pinned(*window_->PinnedScenario());
        QVERIFY(pinned.Run());
        const QStringList texts = IncomeTexts(pinned.Plan());
        QCOMPARE(texts.size(), 12);

        SetRegistrations(registrations.toUtf8().constData());
        Find<QComboBox>("ComboBox3")->setCurrentIndex(monthsIndex);
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet3"));
        window_->OnCalculate();
        QVERIFY(!ComparisonLine());
        QVERIFY(!Find<QPushButton>("ClearComparisonButton")->isVisible());
        const QStringList own = IncomeTexts(window_->PlanTable());
        QCOMPARE(own.size(), monthsIndex + 1);

        ClickSetting("ComparePlansButton");
        QCOMPARE(window_->errors, QStringList());
        VerifyLineIsThePlan(texts);
        QVERIFY(Find<QPushButton>("ClearComparisonButton")->isVisible());
        QCOMPARE(miretan::WithoutMnemonic(Find<QPushButton>("ClearComparisonButton")->text()),
                 QStringLiteral("Убрать сравнение"));
        // The plan's own income line is still its own table's.
        const miretan::ChartLine& income = Chart()->lines[0];
        QCOMPARE(int(income.points.size()), own.size());
        const double scale =
            Chart()->plot.height() / (Chart()->amounts.high - Chart()->amounts.low);
        for (int month = 1; month <= own.size(); ++month)
            QVERIFY(qAbs(Chart()->zeroY - income.points[month - 1].at.y() -
                         Amount(own[month - 1]) * scale) < 1e-6);
        if (own.size() == texts.size()) QVERIFY(own != texts);

        // The tooltip under the mouse names the line and month and shows B's text as its
        // table does.
        auto* view = window_->findChild<miretan::ChartView*>(QStringLiteral("ChartView"));
        QVERIFY(view);
        // The month where B's point lies farthest from every other point.
        int month = 1;
        double room = -1;
        for (const miretan::LinePoint& point : ComparisonLine()->points) {
            double nearest = 1e9;
            for (size_t l = 0; l + 1 < Chart()->lines.size(); ++l)
                for (const miretan::LinePoint& other : Chart()->lines[l].points)
                    nearest = std::min(nearest, QLineF(other.at, point.at).length());
            if (nearest > room) {
                room = nearest;
                month = point.month;
            }
        }
        QVERIFY(room > 10);
        QTest::mouseMove(view, (ComparisonLine()->points[month - 1].at + QPointF(0, 3)).toPoint());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(
            QToolTip::text(),
            QStringLiteral("Общий доход лидера (B), %1-й месяц: ").arg(month) + texts[month - 1]);
        QTest::mouseMove(view, QPoint(2, 2));
        QTRY_VERIFY(!QToolTip::isVisible());

        // A later run changes the plan, not B.
        SetRegistrations("3");
        window_->OnCalculate();
        QVERIFY(IncomeTexts(window_->PlanTable()) != own);
        VerifyLineIsThePlan(texts);

        QTest::mouseClick(Find<QPushButton>("ClearComparisonButton"), Qt::LeftButton);
        QVERIFY(!ComparisonLine());
        QVERIFY(!window_->ChartControls().ComparisonFigures().has_value());
        QVERIFY(!Find<QPushButton>("ClearComparisonButton")->isVisible());
        QCOMPARE(Chart()->monthCount, own.size());
        window_->OnCalculate();
        QVERIFY(!ComparisonLine());
    }

    void comparisonMadeBeforeThePageIsOpenedShowsWhenItIs() {
        ClickSetting("PinPlanButton");
        miretan::PlanRunner pinned(*window_->PinnedScenario());
        QVERIFY(pinned.Run());
        SetRegistrations("5");
        window_->OnCalculate();
        ClickSetting("ComparePlansButton");
        QVERIFY(!window_->ChartControls().Built());
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet3"));
        QVERIFY(Chart());
        VerifyLineIsThePlan(IncomeTexts(pinned.Plan()));
    }
};

MIRETAN_WINDOW_TEST_MAIN(ComparisonChartTest)
#include "comparison_chart_test.moc"
