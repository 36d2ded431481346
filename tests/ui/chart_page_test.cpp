// The chart page «График» driven as a user drives it: the hint before the first run, the chart
// of a run equal to the plan table's figures cell by cell (New off and on, and a run that
// stopped), the break-even caption and the summary, the tooltips, a redraw after every run,
// «Сохранить график…» writing PNG and SVG, and «Отчёт PDF…» on the calculation page.
//
// The expected figures are read from the plan table's cells here, by their row labels, and
// summed here: nothing of the chart's own reading is reused.

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <optional>

#include "model/errors.h"
#include "model/numeric_text.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/chart_page.h"
#include "ui/grid_view.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::CellTable;
using miretan::testing::Text;
using miretan::testing::WindowFixture;

namespace {

class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;
    QString chartName;   // what the chart's save dialog answers
    QString reportName;  // what the report's save dialog answers
    QStringList errors;

protected:
    QString AskChartFileName() override { return chartName; }
    QString AskReportFileName() override { return reportName; }
    void ShowError(const std::exception& error) override {
        errors << Text(miretan::ErrorBoxText(error));  // what the error box would say
    }
};

// The plan table's row with this label in its first column.
int RowOf(const CellTable& plan, const QString& label) {
    for (int row = 0; row < plan.RowCount(); ++row)
        if (Text(plan.GetCell(0, row)) == label) return row;
    return -1;
}

double Amount(const std::string& text) {
    return text.empty() ? 0.0 : static_cast<double>(miretan::ParseDecimal(text));
}

// What the table says of a run, read from its cells.
struct TableFigures {
    int completed = 0;
    std::vector<std::string> income;
    std::vector<std::string> turnover;
    std::vector<std::string> cumulative;  // the running sum, formatted as amounts
    std::optional<int> breakEven;

    explicit TableFigures(const CellTable& plan) {
        const int incomeRow = RowOf(plan, QStringLiteral("Общий доход лидера"));
        const int turnoverRow = RowOf(plan, QStringLiteral("Лично-групповой оборот"));
        miretan::Extended sum = 0;
        for (int month = 1; month < plan.ColCount() && !plan.GetCell(month, incomeRow).empty();
             ++month) {
            completed = month;
            income.push_back(plan.GetCell(month, incomeRow));
            turnover.push_back(plan.GetCell(month, turnoverRow));
            sum += miretan::ParseDecimal(income.back());
            cumulative.push_back(miretan::FormatDecimal(sum));
            if (!breakEven && cumulative.back().front() != '-') breakEven = month;
        }
    }
};

}  // namespace

class ChartPageTest : public QObject, WindowFixture<TestMainWindow> {
    Q_OBJECT

    void ShowChartPage() {
        ShowWindow();
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet3"));
    }
    QChart* Chart() const { return window_->ChartControls().Chart(); }
    // A run that stops in its fourth month: a discount percent that is no number.
    void SpoilTheFourthMonth() { window_->Settings().VolumeDiscountTable.SetCell(2, 3, "x"); }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        miretan::UseRussian(*qApp);
    }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void pageIsBuiltWhenFirstShownAndHintsBeforeTheFirstRun() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(Find<QTabWidget>("PageControl1")->tabText(2), QStringLiteral("График"));
        QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("ChartView")));
        ShowChartPage();
        auto* note = Find<QLabel>("ChartNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Нажмите «Расчитать МП», чтобы построить график."));
        QVERIFY(!Find<QWidget>("ChartView")->isVisible());
        QVERIFY(!Find<QPushButton>("SaveChartButton")->isEnabled());
        QCOMPARE(Find<QPushButton>("SaveChartButton")->text(), QStringLiteral("Сохранить график…"));
        QVERIFY(!Chart());
    }

    void chartEqualsTheTableCellByCell_data() {
        QTest::addColumn<bool>("newMode");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<int>("completed");
        QTest::newRow("default run") << false << false << 12;
        QTest::newRow("default run, New") << true << false << 12;
        QTest::newRow("run stopped in month 4") << false << true << 3;
    }
    void chartEqualsTheTableCellByCell() {
        QFETCH(bool, newMode);
        QFETCH(bool, stops);
        QFETCH(int, completed);
        ShowChartPage();  // the chart is redrawn while its page shows
        Find<QCheckBox>("CheckBox1")->setChecked(newMode);
        if (stops) SpoilTheFourthMonth();
        window_->OnCalculate();
        QCOMPARE(window_->errors.size(), stops ? 1 : 0);

        const CellTable& plan = window_->PlanTable();
        const TableFigures table(plan);
        QCOMPARE(table.completed, completed);
        QChart* chart = Chart();
        QVERIFY(chart);
        auto* months = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(months);
        QCOMPARE(months->count(), completed);

        // Every column piece is its row's cell; the expenses lie below zero.
        auto* columns = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
        QVERIFY(columns);
        const QStringList stacked =
            QStringLiteral(
                "Мотивация|ОС|Стартовая премия|Групповая премия|Премия за глубину|"
                "Бонусы МИРЕТАН|Расходы")
                .split(u'|');
        QCOMPARE(columns->count(), stacked.size());
        for (QBarSet* set : columns->barSets()) {
            QVERIFY2(stacked.contains(set->label()), qPrintable(set->label()));
            const int row = RowOf(plan, set->label());
            QCOMPARE(set->count(), completed);
            for (int month = 1; month <= completed; ++month) {
                const std::string text = row < 0 ? std::string() : plan.GetCell(month, row);
                QCOMPARE(set->at(month - 1), Amount(text));
                if (set->label() == QStringLiteral("Расходы")) QVERIFY(set->at(month - 1) < 0);
            }
        }
        // The income line is the table's income, the other line its running sum.
        auto* income = qobject_cast<QLineSeries*>(chart->series().value(1));
        auto* cumulative = qobject_cast<QLineSeries*>(chart->series().value(2));
        QVERIFY(income && cumulative);
        QCOMPARE(income->name(), QStringLiteral("Общий доход лидера"));
        QCOMPARE(income->count(), completed);
        QCOMPARE(cumulative->count(), completed);
        for (int month = 1; month <= completed; ++month) {
            QCOMPARE(income->at(month - 1), QPointF(month - 1, Amount(table.income[month - 1])));
            QCOMPARE(cumulative->at(month - 1).y(), Amount(table.cumulative[month - 1]));
        }

        // The caption, the summary and, after a stop, the line that says where and why.
        const QString breakEven =
            table.breakEven
                ? QStringLiteral("Окупаемость: %1-й месяц").arg(*table.breakEven)
                : QStringLiteral("Окупаемость: не достигнута за %1 мес.").arg(completed);
        QCOMPARE(chart->title(), breakEven);
        const std::string& last = table.income.back();
        QString summary = breakEven +
                          QStringLiteral("    Общий доход за %1 мес.: ").arg(completed) +
                          Text(table.cumulative.back()) +
                          QStringLiteral("    Доход последнего месяца: ") + Text(last);
        const miretan::Extended turnover = miretan::ParseDecimal(table.turnover.back());
        summary += QStringLiteral("    Эффективная ставка, %: ") +
                   Text(miretan::FormatDecimal(miretan::ParseDecimal(last) / turnover * 100));
        QCOMPARE(Find<QLabel>("ChartSummary")->text(), summary);
        auto* note = Find<QLabel>("ChartNote");
        QCOMPARE(note->isVisible(), stops);
        if (stops)
            QCOMPARE(note->text(),
                     QStringLiteral("Расчет остановлен в 4-м месяце: ") + window_->errors.value(0));
    }

    void breakEvenMonthOfTheDefaultRuns_data() {
        QTest::addColumn<bool>("newMode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("default run") << false << QStringLiteral("Окупаемость: 4-й месяц");
        QTest::newRow("run stopped in month 4") << true << QString();
    }
    void breakEvenMonthOfTheDefaultRuns() {
        QFETCH(bool, newMode);
        QFETCH(QString, caption);
        if (newMode) SpoilTheFourthMonth();  // the months completed do not reach it
        ShowChartPage();
        window_->OnCalculate();
        // -41,95 - 33,07 + 17,81 < 0, and + 141,17 > 0.
        QCOMPARE(Chart()->title(), caption.isEmpty()
                                       ? QStringLiteral("Окупаемость: не достигнута за 3 мес.")
                                       : caption);
    }

    void runStoppedInItsFirstMonthShowsOnlyTheLine() {
        ShowChartPage();
        window_->OnCalculate();
        window_->Settings().BaseValuesTable.SetCell(1, 0, "");  // no registrations a month
        window_->OnCalculate();
        QCOMPARE(window_->errors.size(), 1);
        QCOMPARE(Find<QLabel>("ChartNote")->text(),
                 QStringLiteral("Расчет остановлен в 1-м месяце: ") + window_->errors.value(0));
        QVERIFY(Find<QLabel>("ChartNote")->isVisible());
        QVERIFY(!Chart());
        QVERIFY(!Find<QWidget>("ChartView")->isVisible());
        QVERIFY(!Find<QWidget>("ChartSummary")->isVisible());
        QVERIFY(!Find<QPushButton>("SaveChartButton")->isEnabled());
    }

    void tooltipNamesSeriesMonthAndTheTablesText() {
        ShowChartPage();
        window_->OnCalculate();
        const CellTable& plan = window_->PlanTable();
        auto* columns = qobject_cast<QStackedBarSeries*>(Chart()->series().value(0));
        QBarSet* discount = columns->barSets().value(1);
        QCOMPARE(discount->label(), QStringLiteral("ОС"));
        emit discount->hovered(true, 2);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("ОС, 3-й месяц: ") +
                                       Text(plan.GetCell(3, RowOf(plan, QStringLiteral("ОС")))));
        emit discount->hovered(false, 2);
        QTRY_VERIFY(!QToolTip::isVisible());

        auto* income = qobject_cast<QLineSeries*>(Chart()->series().value(1));
        emit income->hovered(QPointF(10.9, 0), true);  // near the point of month 12
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Общий доход лидера, 12-й месяц: ") +
                     Text(plan.GetCell(12, RowOf(plan, QStringLiteral("Общий доход лидера")))));
        QToolTip::hideText();
    }

    void chartIsRedrawnAfterEveryRun() {
        window_->OnCalculate();  // the page not built yet: it shows this run when first opened
        ShowChartPage();
        QCOMPARE(Chart()->axes(Qt::Horizontal).value(0)->property("count").toInt(), 12);
        Find<QComboBox>("ComboBox3")->setCurrentIndex(4);
        Find<QPushButton>("BitBtn3")->click();
        auto* months = qobject_cast<QBarCategoryAxis*>(Chart()->axes(Qt::Horizontal).value(0));
        QCOMPARE(months->count(), 5);
        QVERIFY(Find<QChartView>("ChartView")->isVisible());
        QCOMPARE(Find<QChartView>("ChartView")->chart(), Chart());
        QVERIFY(!Find<QLabel>("ChartNote")->isVisible());
        QVERIFY(Find<QPushButton>("SaveChartButton")->isEnabled());
    }

    void saveChartWritesPngAndSvg_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PNG") << QStringLiteral("график.png") << QByteArray("\x89PNG");
        QTest::newRow("SVG") << QStringLiteral("график.svg") << QByteArray("<?xml");
    }
    void saveChartWritesPngAndSvg() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        window_->chartName = folder.filePath(name);
        ShowChartPage();
        window_->OnCalculate();
        QTest::mouseClick(Find<QPushButton>("SaveChartButton"), Qt::LeftButton);
        QCOMPARE(window_->errors, QStringList());
        QFile written(window_->chartName);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith(start));
        if (name.endsWith(QStringLiteral(".svg")))
            QVERIFY(bytes.contains("Окупаемость: 4-й месяц"));
    }

    void failedSaveShowsTheErrorBox() {
        QTemporaryDir folder;
        window_->chartName = folder.filePath(QStringLiteral("missing/график.png"));
        ShowChartPage();
        window_->OnCalculate();
        QTest::mouseClick(Find<QPushButton>("SaveChartButton"), Qt::LeftButton);
        QCOMPARE(window_->errors.size(), 1);
        QVERIFY2(window_->errors.value(0).contains(QStringLiteral("график.png")),
                 qPrintable(window_->errors.value(0)));
    }

    void reportButtonWritesThePdfOfTheRun() {
        QTemporaryDir folder;
        window_->reportName = folder.filePath(QStringLiteral("МП.pdf"));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        auto* report = Find<QPushButton>("ReportButton");
        QCOMPARE(report->text(), QStringLiteral("Отчёт PDF…"));
        QVERIFY(report->isVisible());
        window_->OnCalculate();
        QTest::mouseClick(report, Qt::LeftButton);
        QCOMPARE(window_->errors, QStringList());
        QFile written(window_->reportName);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
    }
};

QTEST_MAIN(ChartPageTest)
#include "chart_page_test.moc"
