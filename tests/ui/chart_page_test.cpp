// SPDX-License-Identifier: GPL-3.0-or-later
// The chart page «График» driven as a user drives it: the hint before the first run, the chart
// of a run equal to the plan table's figures cell by cell (New off and on, and a run that
// stopped), the break-even caption and the summary, the tooltips under a real mouse, a redraw
// after every run, «Сохранить график…» writing PNG and SVG, and «Отчёт PDF…» on the calculation
// page.
//
// The expected figures are read from the plan table's cells here, by their row labels, and
// summed here: nothing of the chart's own reading is reused.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <optional>

#include "model/errors.h"
#include "model/numeric_text.h"
#include "read_back.h"
#include "report/plan_chart.h"
#include "settings/settings_tables.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/chart_page.h"
#include "ui/chart_view.h"
#include "ui/grid_view.h"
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
    const miretan::ChartModel* Chart() const { return window_->ChartControls().Chart(); }
    miretan::ChartView* View() const { return Find<miretan::ChartView>("ChartView"); }
    // The segment of a series in a month, or null.
    const miretan::ColumnSegment* Segment(miretan::ChartSeries series, int month) const {
        for (const miretan::ColumnSegment& segment : Chart()->segments)
            if (segment.series == series && segment.month == month) return &segment;
        return nullptr;
    }
    // Where Qt's tooltip window stands.
    static QPoint TooltipPosition() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible()) return widget->pos();
        return {};
    }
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
        QCOMPARE(miretan::WithoutMnemonic(Find<QTabWidget>("PageControl1")->tabText(2)),
                 QStringLiteral("График"));
        QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("ChartView")));
        ShowChartPage();
        auto* note = Find<QLabel>("ChartNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Нажмите «Расчитать МП», чтобы построить график."));
        QVERIFY(!Find<QWidget>("ChartView")->isVisible());
        QVERIFY(!Find<QPushButton>("SaveChartButton")->isEnabled());
        QCOMPARE(miretan::WithoutMnemonic(Find<QPushButton>("SaveChartButton")->text()),
                 QStringLiteral("Сохранить график…"));
        QVERIFY(!Chart());
        // The hint and the button stand at the top of the page, not in its middle: the hint at
        // the left, the button at the right in its own width.
        auto* page = Find<QWidget>("TabSheet3");
        auto* save = Find<QPushButton>("SaveChartButton");
        QVERIFY(page->height() > 300);
        QTRY_VERIFY(save->mapTo(page, QPoint(save->width(), 0)).x() > page->width() - 40);
        QVERIFY(save->width() < page->width() / 3);
        for (QWidget* control : {static_cast<QWidget*>(note), static_cast<QWidget*>(save)})
            QVERIFY2(control->mapTo(page, QPoint(0, 0)).y() < 40,
                     qPrintable(control->objectName()));
        QVERIFY(note->mapTo(page, QPoint(0, 0)).x() < 40);
        QVERIFY(note->width() > page->width() / 2);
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
        const miretan::ChartModel* chart = Chart();
        QVERIFY(chart);
        QCOMPARE(chart->monthCount, completed);
        QCOMPARE(int(chart->monthLabels.size()), completed);

        // Every column piece is its row's cell at the axis' scale; the expenses lie below zero.
        const double scale = chart->plot.height() / (chart->amounts.high - chart->amounts.low);
        const QStringList stacked =
            QStringLiteral(
                "Мотивация|ОС|Стартовая премия|Групповая премия|Премия за глубину|"
                "Бонусы МИРЕТАН|Расходы")
                .split(u'|');
        for (int s = 0; s < stacked.size(); ++s) {
            const auto series = static_cast<miretan::ChartSeries>(s);
            QCOMPARE(miretan::ChartSeriesName(series), stacked[s]);
            const int row = RowOf(plan, stacked[s]);
            for (int month = 1; month <= completed; ++month) {
                const std::string text = row < 0 ? std::string() : plan.GetCell(month, row);
                const miretan::ColumnSegment* segment = Segment(series, month);
                if (Amount(text) == 0) {
                    QVERIFY(!segment);
                    continue;
                }
                QVERIFY2(segment, qPrintable(stacked[s]));
                QVERIFY(qAbs(segment->rect.height() - qAbs(Amount(text)) * scale) < 1e-6);
                if (stacked[s] == QStringLiteral("Расходы")) {
                    QVERIFY(Amount(text) < 0);
                    QVERIFY(qAbs(segment->rect.top() - chart->zeroY) < 1e-6);
                }
            }
        }
        // The income line is the table's income, the other line its running sum.
        QCOMPARE(int(chart->lines.size()), 2);
        const miretan::ChartLine& income = chart->lines[0];
        const miretan::ChartLine& cumulative = chart->lines[1];
        QCOMPARE(income.name, QStringLiteral("Общий доход лидера"));
        QCOMPARE(int(income.points.size()), completed);
        QCOMPARE(int(cumulative.points.size()), completed);
        for (int month = 1; month <= completed; ++month) {
            QVERIFY(qAbs(chart->zeroY - income.points[month - 1].at.y() -
                         Amount(table.income[month - 1]) * scale) < 1e-6);
            QVERIFY(qAbs(chart->zeroY - cumulative.points[month - 1].at.y() -
                         Amount(table.cumulative[month - 1]) * scale) < 1e-6);
        }

        // The caption, the summary and, after a stop, the line that says where and why.
        const QString breakEven =
            table.breakEven
                ? QStringLiteral("Окупаемость: %1-й месяц").arg(*table.breakEven)
                : QStringLiteral("Окупаемость: не достигнута за %1 мес.").arg(completed);
        QCOMPARE(chart->caption, breakEven);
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
        QCOMPARE(Chart()->caption, caption.isEmpty()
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
        miretan::ChartView* view = View();
        // Month 12's «ОС»: the mouse moves onto the segment's corner, away from the lines'
        // points at the columns' middles.
        const miretan::ColumnSegment* discount = Segment(miretan::ChartSeries::Discount, 12);
        QVERIFY(discount && discount->rect.height() > 6);
        const QString discountTip = QStringLiteral("ОС, 12-й месяц: ") +
                                    Text(plan.GetCell(12, RowOf(plan, QStringLiteral("ОС"))));
        const QPoint onColumn = (discount->rect.bottomLeft() + QPointF(2, -3)).toPoint();
        QTest::mouseMove(view, onColumn);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), discountTip);
        // The mouse rests: the tooltip is still there, with the same text.
        QTest::qWait(3000);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), discountTip);
        // It follows the mouse along the segment.
        const QPoint before = TooltipPosition();
        QTest::mouseMove(view, onColumn + QPoint(3, -1));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), discountTip);
        QCOMPARE(TooltipPosition(), before + QPoint(3, -1));
        // Off the chart's figures it goes.
        QTest::mouseMove(view, QPoint(2, 2));
        QTRY_VERIFY(!QToolTip::isVisible());

        // Month 12's point of the income line.
        const miretan::LinePoint& last = Chart()->lines[0].points.back();
        QTest::mouseMove(view, (last.at + QPointF(1, 1)).toPoint());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Общий доход лидера, 12-й месяц: ") +
                     Text(plan.GetCell(12, RowOf(plan, QStringLiteral("Общий доход лидера")))));
        QTest::qWait(3000);
        QVERIFY(QToolTip::isVisible());
        QToolTip::hideText();
    }

    // The summary's text is selected with the mouse, as a label's text can be: a double click
    // takes a word, a drag from its start to its end the whole line.
    void summaryIsSelectedWithTheMouse() {
        ShowChartPage();
        window_->OnCalculate();
        auto* summary = Find<QLabel>("ChartSummary");
        QVERIFY(summary->isVisible() && !summary->text().isEmpty());
        const QPoint firstWord(3, summary->height() / 2);
        QTest::mouseMove(summary, firstWord);
        QTest::mouseDClick(summary, Qt::LeftButton, {}, firstWord);
        QTRY_VERIFY(summary->hasSelectedText());
        QVERIFY(summary->text().startsWith(summary->selectedText()));
        QVERIFY(summary->selectedText().size() < summary->text().size());
        const QFontMetrics metrics(summary->font());
        const QPoint end(metrics.horizontalAdvance(summary->text()) + 2, firstWord.y());
        QTest::mousePress(summary, Qt::LeftButton, {}, QPoint(0, firstWord.y()));
        QTest::mouseMove(summary, end);
        QTest::mouseRelease(summary, Qt::LeftButton, {}, end);
        QCOMPARE(summary->selectedText(), summary->text());
    }

    void chartIsRedrawnAfterEveryRun() {
        window_->OnCalculate();  // the page not built yet: it shows this run when first opened
        ShowChartPage();
        QCOMPARE(Chart()->monthCount, 12);
        Find<QComboBox>("ComboBox3")->setCurrentIndex(4);
        QTest::mouseClick(Find<QPushButton>("BitBtn3"), Qt::LeftButton);
        QCOMPARE(Chart()->monthCount, 5);
        QVERIFY(View()->isVisible());
        QCOMPARE(Chart(), &View()->Model());
        QVERIFY(!Find<QLabel>("ChartNote")->isVisible());
        QVERIFY(Find<QPushButton>("SaveChartButton")->isEnabled());
        // The chart is laid out anew at the view's size.
        const QSizeF before = Chart()->size;
        window_->resize(window_->width() - 100, window_->height());
        QTRY_VERIFY(Chart()->size != before);
        QCOMPARE(Chart()->size, QSizeF(View()->size()));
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
            // The page's picture is the one the plan command draws at the view's size.
#ifdef MIRETAN_PLAN_COMMAND
        const QSize size = View()->size();
        const QString command =
            folder.filePath(QStringLiteral("команда.") + QFileInfo(name).suffix());
        QProcess plan;
        plan.start(QStringLiteral(MIRETAN_PLAN_COMMAND),
                   {QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--chart"),
                    command, QStringLiteral("--chart-size"),
                    QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        QVERIFY(plan.waitForFinished(60000));
        QCOMPARE(plan.exitCode(), 0);
        QFile drawn(command);
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        QVERIFY(drawn.readAll() == bytes);
#endif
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

    void reportButtonWritesThePdfOfTheRunTheTableShows() {
        QTemporaryDir folder;
        window_->reportName = folder.filePath(QStringLiteral("МП.pdf"));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        auto* report = Find<QPushButton>("ReportButton");
        QCOMPARE(miretan::WithoutMnemonic(report->text()), QStringLiteral("Отчёт PDF…"));
        QVERIFY(report->isVisible());
        // Nothing to report before a run.
        QVERIFY(!report->isEnabled());
        QTest::mouseClick(report, Qt::LeftButton);
        QVERIFY(!QFile::exists(window_->reportName));

        QTest::mouseClick(Find<QPushButton>("BitBtn3"), Qt::LeftButton);
        QVERIFY(report->isEnabled());
        // Inputs changed after the run, without running again: the report is still the run's.
        Find<QComboBox>("ComboBox2")->setCurrentIndex(4);  // depth 5
        window_->Settings().BaseValuesTable.SetCell(miretan::kValueColumn,
                                                    miretan::kRegistrationsPerMonthRow, "4");
        QString said;
        {
            miretan::testing::ModalCatcher catcher([&said](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box) return false;
                said = box->text();
                box->button(QMessageBox::Ok)->click();
                return true;
            });
            QTest::mouseClick(report, Qt::LeftButton);
            QVERIFY(catcher.Caught());
        }
        QCOMPARE(window_->errors, QStringList());
        QCOMPARE(said, QStringLiteral("Отчёт сохранён: ") +
                           QDir::toNativeSeparators(window_->reportName));
        QFile written(window_->reportName);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
        const QString text =
            miretan::testing::ReadBack(QStringLiteral("read_pdf.py"), window_->reportName,
                                       {QStringLiteral("pdftotext")})
                .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        for (const char* wanted :
             {"Глубина структуры, линий: 3", "Колличество регистраций (ежемесячно): 2",
              "Эффективная ставка, %: 2,54", "Окупаемость: 4-й месяц"})
            QVERIFY2(text.contains(QString::fromUtf8(wanted)), wanted);
        QVERIFY(!text.contains(QStringLiteral("Глубина структуры, линий: 5")));
    }

    // A run that completed no month has nothing to report: the button is disabled as the chart
    // page's is, and says why; a run that stopped later reports its months and where it stopped,
    // in the chart page's words.
    void reportButtonFollowsTheMonthsTheRunCompleted() {
        QTemporaryDir folder;
        window_->reportName = folder.filePath(QStringLiteral("остановлен.pdf"));
        ShowChartPage();
        auto* report = Find<QPushButton>("ReportButton");
        auto* save = Find<QPushButton>("SaveChartButton");
        const auto calculate = [this] {
            Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet1"));
            QTest::mouseClick(Find<QPushButton>("BitBtn3"), Qt::LeftButton);
            Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet3"));
        };
        window_->Settings().BaseValuesTable.SetCell(miretan::kValueColumn,
                                                    miretan::kRegistrationsPerMonthRow, "x");
        calculate();
        QCOMPARE(window_->errors.size(), 1);
        const QString firstMonth =
            QStringLiteral("Расчет остановлен в 1-м месяце: ") + window_->errors.value(0);
        QCOMPARE(Find<QLabel>("ChartNote")->text(), firstMonth);
        QVERIFY(!save->isEnabled());
        QVERIFY(!report->isEnabled());
        QCOMPARE(report->toolTip(), firstMonth);
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet1"));
        QTest::mouseClick(report, Qt::LeftButton);
        QVERIFY(!QFile::exists(window_->reportName));

        window_->Settings().BaseValuesTable.SetCell(miretan::kValueColumn,
                                                    miretan::kRegistrationsPerMonthRow, "2");
        SpoilTheFourthMonth();
        calculate();
        QCOMPARE(window_->errors.size(), 2);
        QVERIFY(save->isEnabled());
        QVERIFY(report->isEnabled());
        QCOMPARE(report->toolTip(), QString());
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet1"));
        {
            miretan::testing::ModalCatcher catcher([](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box) return false;
                box->button(QMessageBox::Ok)->click();
                return true;
            });
            QTest::mouseClick(report, Qt::LeftButton);
            QVERIFY(catcher.Caught());
        }
        const QString text =
            miretan::testing::ReadBack(QStringLiteral("read_pdf.py"), window_->reportName,
                                       {QStringLiteral("pdftotext")})
                .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        QVERIFY2(text.contains(QStringLiteral("Расчет остановлен в 4-м месяце:")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Окупаемость: не достигнута за 3 мес.")));
    }
};

MIRETAN_WINDOW_TEST_MAIN(ChartPageTest)
#include "chart_page_test.moc"
