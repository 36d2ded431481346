// SPDX-License-Identifier: GPL-3.0-or-later
// The chart against the plan table it is drawn from: every bar and point equals the table's
// text in the row of the same label, month by month, for completed and stopped runs; the
// tooltips show those texts; the image files are written whole or not at all.

#include "report/plan_chart.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "export_test_support.h"
#include "plan_fixture.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace miretan {
namespace {

using testing::PlanRun;
using testing_export::ScratchFolder;
using testing_export::Snapshot;
using testing_export::WriteBytes;

struct RunCase {
    const char* name;
    bool newMode;
    bool stopped;  // the leader-bonus cell (2,1) is "x": the run stops in month 7
    int months;
    int completedMonths;
    std::optional<int> breakEven;
};

const RunCase kRuns[] = {
    {"Default", false, false, 12, 12, 4},
    {"NewMode", true, false, 12, 12, 4},
    {"ThreeMonths", false, false, 3, 3, std::nullopt},
    {"Stopped", false, true, 12, 6, 4},
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class PlanChartRun : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        if (GetParam().stopped) {
            run_.settings.LeaderBonusTable.SetCell(2, 1, "x");
            ASSERT_FALSE(run_.RunExpectingFailure().empty());
        } else {
            run_.Run();
        }
        figures_ = ReadPlanFigures(run_.plan, 3);
        chart_.reset(BuildPlanChart(figures_));
    }

    // The table's text of the row labelled `label` in `month`; "" for a row the trimming removed
    // (it was empty in every month).
    std::string TableText(const QString& label, int month) const {
        for (int r = 0; r < run_.plan.RowCount(); ++r)
            if (QString::fromStdString(run_.plan.GetCell(0, r)) == label)
                return run_.plan.GetCell(month, r);
        return {};
    }

    static double Value(const std::string& text) {
        return text.empty() ? 0 : static_cast<double>(ParseDecimal(text));
    }

    PlanRun run_{3, GetParam().months, GetParam().newMode};
    PlanFigures figures_;
    std::unique_ptr<QChart> chart_;
};

TEST_P(PlanChartRun, ColumnsAreTheTablesMoneyRows) {
    const int months = GetParam().completedMonths;
    ASSERT_EQ(figures_.completedMonths, months);
    auto* columns = qobject_cast<QStackedBarSeries*>(chart_->series().value(0));
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->count(), kChartBarSetCount);
    for (int s = 0; s < kChartBarSetCount; ++s) {
        const QBarSet* set = columns->barSets()[s];
        const auto series = static_cast<ChartSeries>(s);
        EXPECT_EQ(ChartSeriesOf(set), series);
        EXPECT_EQ(set->label(), ChartSeriesName(series));
        ASSERT_EQ(set->count(), months) << set->label().toStdString();
        for (int m = 1; m <= months; ++m) {
            const std::string text = TableText(set->label(), m);
            EXPECT_EQ(set->at(m - 1), Value(text)) << set->label().toStdString() << " " << m;
            const QString tip = ChartTooltip(figures_, series, m);
            EXPECT_EQ(tip,
                      set->label() + QStringLiteral(", %1-й месяц").arg(m) +
                          (text.empty() ? QString()
                                        : QStringLiteral(": ") + QString::fromStdString(text)));
        }
    }
    EXPECT_EQ(columns->barSets()[6]->label(), QStringLiteral("Расходы"));
    for (int m = 1; m <= months; ++m) EXPECT_LT(columns->barSets()[6]->at(m - 1), 0);
}

TEST_P(PlanChartRun, LinesAreTheIncomeAndItsRunningSum) {
    const int months = GetParam().completedMonths;
    auto* income = qobject_cast<QLineSeries*>(chart_->series().value(1));
    auto* cumulative = qobject_cast<QLineSeries*>(chart_->series().value(2));
    ASSERT_TRUE(income && cumulative);
    EXPECT_EQ(income->name(), QStringLiteral("Общий доход лидера"));
    EXPECT_EQ(cumulative->name(), QStringLiteral("Нарастающий доход"));
    EXPECT_EQ(ChartSeriesOf(cumulative), ChartSeries::CumulativeIncome);
    ASSERT_EQ(income->count(), months);
    ASSERT_EQ(cumulative->count(), months);
    double sum = 0;
    for (int m = 1; m <= months; ++m) {
        const std::string text = TableText(income->name(), m);
        EXPECT_EQ(income->at(m - 1), QPointF(m - 1, Value(text)));
        EXPECT_EQ(ChartTooltip(figures_, ChartSeries::Income, m),
                  QStringLiteral("Общий доход лидера, %1-й месяц: ").arg(m) +
                      QString::fromStdString(text));
        sum += Value(text);
        EXPECT_NEAR(cumulative->at(m - 1).y(), sum, 0.006) << m;
        EXPECT_EQ(cumulative->at(m - 1).y(), Value(figures_.cumulativeIncome[m - 1].text));
    }
    auto* months_axis = qobject_cast<QBarCategoryAxis*>(chart_->axes(Qt::Horizontal).value(0));
    ASSERT_NE(months_axis, nullptr);
    EXPECT_EQ(months_axis->count(), months);
    EXPECT_EQ(months_axis->titleText(), QStringLiteral("Месяц"));
}

TEST_P(PlanChartRun, BreakEvenIsMarkedAndNamed) {
    EXPECT_EQ(figures_.breakEvenMonth, GetParam().breakEven);
    EXPECT_EQ(chart_->title().toStdString(), BreakEvenCaption(SummarizePlan(figures_)));
    const auto* marker = qobject_cast<QScatterSeries*>(chart_->series().value(3));
    if (!GetParam().breakEven) {
        EXPECT_EQ(marker, nullptr);
        EXPECT_EQ(ChartTooltip(figures_, ChartSeries::BreakEven, 1), QStringLiteral("Окупаемость"));
        EXPECT_EQ(chart_->title(), QStringLiteral("Окупаемость: не достигнута за 3 мес."));
        return;
    }
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->count(), 1);
    const int month = *GetParam().breakEven;
    EXPECT_EQ(marker->at(0).x(), month - 1);
    EXPECT_EQ(marker->at(0).y(), Value(figures_.cumulativeIncome[month - 1].text));
    EXPECT_EQ(chart_->title(), QStringLiteral("Окупаемость: 4-й месяц"));
    EXPECT_EQ(ChartTooltip(figures_, ChartSeries::BreakEven, 1),
              QStringLiteral("Окупаемость, 4-й месяц: ") +
                  QString::fromStdString(figures_.cumulativeIncome[3].text));
    if (!GetParam().newMode) {
        EXPECT_EQ(figures_.cumulativeIncome[3].text, "83,96");
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, PlanChartRun, ::testing::ValuesIn(kRuns),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlanChart, AmountsUseTheDecimalCommaWithoutGrouping) {
    PlanRun run(3, 12);
    run.Run();
    std::unique_ptr<QChart> chart(BuildPlanChart(ReadPlanFigures(run.plan, 3)));
    EXPECT_TRUE(chart->localizeNumbers());
    EXPECT_EQ(chart->locale().toString(48622.68, 'f', 2), QStringLiteral("48622,68"));
    auto* amounts = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(amounts, nullptr);
    EXPECT_EQ(amounts->titleText(), QStringLiteral("Сумма"));
    EXPECT_EQ(amounts->labelFormat(), QStringLiteral("%.2f"));
    EXPECT_LT(amounts->min(), -60);  // the expenses' columns fit below zero
}

TEST(PlanChart, StoppedInTheFirstMonthIsAnEmptyChart) {
    PlanRun run(3, 12);
    run.settings.BaseValuesTable.SetCell(1, 0, "x");
    ASSERT_FALSE(run.RunExpectingFailure().empty());
    const PlanFigures figures = ReadPlanFigures(run.plan, 3);
    ASSERT_EQ(figures.completedMonths, 0);
    std::unique_ptr<QChart> chart(BuildPlanChart(figures));
    EXPECT_EQ(chart->series().size(), 3);
    EXPECT_EQ(chart->title(), QStringLiteral("Окупаемость: не достигнута за 0 мес."));
}

class ChartImage : public ::testing::Test {
protected:
    void SetUp() override {
        run_.Run();
        chart_.reset(BuildPlanChart(ReadPlanFigures(run_.plan, 3)));
    }
    PlanRun run_{3, 12};
    std::unique_ptr<QChart> chart_;
    ScratchFolder folder_;
};

TEST_F(ChartImage, PngAndSvgAreWrittenAtTheirSize) {
    const QString png = QString::fromStdString(folder_ / "график.png");
    const QString svg = QString::fromStdString(folder_ / "график.SVG");
    chart_->resize(640, 400);
    const QSizeF before = chart_->size();
    EXPECT_EQ(SaveChartImage(chart_.get(), png, QSize(900, 500)), QString());
    EXPECT_EQ(SaveChartImage(chart_.get(), svg, QSize(800, 450)), QString());
    EXPECT_EQ(chart_->size(), before);
    EXPECT_EQ(chart_->scene(), nullptr);

    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(900, 500));
    // Something is drawn: not every pixel is the background.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("viewBox=\"0 0 800 450\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("Окупаемость: 4-й месяц")));
    EXPECT_EQ(Snapshot(folder_.Path()).size(), 2u);  // no temporary file is left
}

TEST_F(ChartImage, FailureNamesTheFileAndKeepsTheOldOne) {
    WriteBytes(folder_ / "старый.png", "the chart of last month");
    const auto before = Snapshot(folder_.Path());
    const QString missing = QString::fromStdString(folder_ / "нет такой/график.png");
    EXPECT_EQ(SaveChartImage(chart_.get(), missing, QSize(400, 300)),
              QStringLiteral("Файл \"") + missing +
                  QStringLiteral("\" не сохранён: папка не существует"));
    const QString jpeg = QString::fromStdString(folder_ / "старый.jpg");
    EXPECT_TRUE(SaveChartImage(chart_.get(), jpeg, QSize(400, 300))
                    .endsWith(QStringLiteral("график сохраняется только как PNG или SVG")));
    const QString folderTarget = QString::fromStdString(folder_.Path());
    EXPECT_TRUE(SaveChartImage(chart_.get(), folderTarget + QStringLiteral("/."), QSize(400, 300))
                    .contains(folderTarget));
    EXPECT_EQ(Snapshot(folder_.Path()), before);
}

}  // namespace
}  // namespace miretan
