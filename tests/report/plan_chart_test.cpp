// SPDX-License-Identifier: GPL-3.0-or-later
// The chart against the plan table it is drawn from: every column segment is the table's text
// in the row of the same label at the axis' scale, stacked in the legend's order with the
// expenses below zero; the lines pass through the table's figures; the break-even month is
// marked and named; the tooltips show the table's texts; the image files are written whole or
// not at all, the SVG with its texts as text.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "export_test_support.h"
#include "plan_fixture.h"
#include "report/chart_image.h"
#include "report/chart_model.h"
#include "report/comparison_line.h"
#include "report/plan_chart.h"
#include "report/svg_writer.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace miretan {
namespace {

using testing::PlanRun;
using testing_export::ScratchFolder;
using testing_export::Snapshot;
using testing_export::WriteBytes;

// One fixed family and size for each layout here, so the expected geometry does not hang on the
// desktop's default font.
ChartFonts TestFonts() { return ChartFontsFrom(QFont(QStringLiteral("DejaVu Sans"), 9)); }

// Without a comparison the model has two lines; passing one adds a third for the other plan.
ChartModel Layout(const PlanFigures& figures, QSizeF size = {1200, 600},
                  const PlanFigures* comparison = nullptr) {
    return BuildChartModel(figures, comparison, ComparisonLineName(), size, TestFonts());
}

struct RunCase {
    const char* name;
    bool newMode;
    bool stopped;  // the leader-bonus cell (2,1) is "x": the run stops in month 7
    int months;
    // Months finished before a stop: a run of 12 that stops in month 7 has 6. The chart is
    // expected to show these months and not the ones asked for.
    int completedMonths;
    std::optional<int> breakEven;
};

// Break-even is expected in month 4 wherever the run gets that far, so the three-month run has
// none, while the run stopped in month 7 still has it.
const RunCase kRuns[] = {
    {"Default", false, false, 12, 12, 4},
    {"NewMode", true, false, 12, 12, 4},
    {"ThreeMonths", false, false, 3, 3, std::nullopt},
    {"Stopped", false, true, 12, 6, 4},
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// Runs one plan per case and lays out its chart, so each test compares the same table, figures and
// model. The run is built from the case's parameter when the fixture is constructed; SetUp then
// runs it, reads the figures and draws from them, in that order.
class PlanChartRun : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        if (GetParam().stopped) {
            run_.settings.LeaderBonusTable.SetCell(2, 1, "x");
            // An empty message would mean that the run did not fail. A fatal failure in SetUp
            // keeps GoogleTest from running the test body on half-made figures.
            ASSERT_FALSE(run_.RunExpectingFailure().empty());
        } else {
            run_.Run();
        }
        figures_ = ReadPlanFigures(run_.plan, 3);
        chart_ = Layout(figures_);
    }

    // The table's text of the row labelled `label` in `month`; "" for a row the trimming removed
    // (it was empty in every month).
    std::string TableText(const QString& label, int month) const {
        // Rows are found by their label, since trimming empty rows shifts the ones below and makes
        // fixed row numbers useless.
        for (int r = 0; r < run_.plan.RowCount(); ++r)
            if (QString::fromStdString(run_.plan.GetCell(0, r)) == label)
                return run_.plan.GetCell(month, r);
        return {};
    }

    // An empty cell counts as zero and is not handed to the parser.
    static double Value(const std::string& text) {
        return text.empty() ? 0 : static_cast<double>(ParseDecimal(text));
    }

    // Pixels per unit of amount on the chart's axis.
    double Scale() const {
        // An axis from -200 to 2000 on a plot 550 pixels high gives 0.25 pixels per unit, so an
        // amount of 400 is 100 pixels tall.
        return chart_.plot.height() / (chart_.amounts.high - chart_.amounts.low);
    }

    PlanRun run_{3, GetParam().months, GetParam().newMode};
    PlanFigures figures_;
    ChartModel chart_;
};

TEST_P(PlanChartRun, SegmentsAreTheTablesMoneyRowsStackedAtTheAxisScale) {
    const int months = GetParam().completedMonths;
    ASSERT_EQ(figures_.completedMonths, months);
    ASSERT_EQ(chart_.monthCount, months);
    // Looking segments up by month and series lets the test notice a missing segment as well as
    // one that should not be there.
    std::map<std::pair<int, int>, const ColumnSegment*> segments;  // (month, series)
    for (const ColumnSegment& segment : chart_.segments)
        segments[{segment.month, static_cast<int>(segment.series)}] = &segment;
    for (int m = 1; m <= months; ++m) {
        // Two running edges, because positive and negative amounts stack away from the zero line
        // separately. Pixel y grows downwards: with zero at 400, amounts worth 30 and 20 pixels
        // span 370 to 400 and 350 to 370, while an expense worth 50 spans 400 to 450.
        double above = chart_.zeroY;  // the top of what is stacked so far, in pixels
        double below = chart_.zeroY;
        for (int s = 0; s < kChartBarSetCount; ++s) {
            const auto series = static_cast<ChartSeries>(s);
            const std::string text = TableText(ChartSeriesName(series), m);
            const double value = Value(text);
            const auto found = segments.find({m, s});
            // A zero or empty amount must have no segment at all, rather than one without height,
            // and it leaves the stacking edges where they are.
            if (value == 0) {
                EXPECT_EQ(found, segments.end()) << s << " " << m;
                continue;
            }
            ASSERT_NE(found, segments.end()) << s << " " << m;
            const QRectF rect = found->second->rect;
            EXPECT_NEAR(rect.height(), std::fabs(value) * Scale(), 1e-6) << s << " " << m;
            EXPECT_NEAR(rect.center().x(), chart_.XOf(m), 1e-9);
            if (value > 0) {
                EXPECT_NEAR(rect.bottom(), above, 1e-6) << "stacked upwards in order";
                above = rect.top();
            } else {
                EXPECT_NEAR(rect.top(), below, 1e-6) << "stacked downwards from zero";
                below = rect.bottom();
            }
            // The plot is widened by a hair, as a segment that ends exactly on its edge may lie
            // outside by a rounding error.
            EXPECT_TRUE(chart_.plot.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(rect));
            EXPECT_EQ(found->second->tooltip,
                      ChartSeriesName(series) + QStringLiteral(", %1-й месяц").arg(m) +
                          (text.empty() ? QString()
                                        : QStringLiteral(": ") + QString::fromStdString(text)));
        }
        // The expenses are negative every month: their segment lies below the zero line.
        const auto expenses = segments.find({m, static_cast<int>(ChartSeries::Expenses)});
        // Checked before the iterator is used, since dereferencing end() would crash the test
        // instead of failing it.
        ASSERT_NE(expenses, segments.end());
        EXPECT_NEAR(expenses->second->rect.top(), chart_.zeroY, 1e-6);
        EXPECT_GT(expenses->second->rect.height(), 0);
    }
}

TEST_P(PlanChartRun, LinesPassThroughTheIncomeAndItsRunningSum) {
    const int months = GetParam().completedMonths;
    ASSERT_EQ(chart_.lines.size(), 2u);
    const ChartLine& income = chart_.lines[0];
    const ChartLine& cumulative = chart_.lines[1];
    EXPECT_EQ(income.name, QStringLiteral("Общий доход лидера"));
    EXPECT_EQ(cumulative.name, QStringLiteral("Нарастающий доход"));
    ASSERT_EQ(income.points.size(), static_cast<size_t>(months));
    ASSERT_EQ(cumulative.points.size(), static_cast<size_t>(months));
    double sum = 0;
    for (int m = 1; m <= months; ++m) {
        const std::string text = TableText(income.name, m);
        const LinePoint& point = income.points[m - 1];
        EXPECT_EQ(point.month, m);
        EXPECT_NEAR(point.at.x(), chart_.XOf(m), 1e-9);
        // Zero minus y is the height above the zero line, so a month with a loss gives a negative
        // number on both sides.
        EXPECT_NEAR(chart_.zeroY - point.at.y(), Value(text) * Scale(), 1e-6);
        EXPECT_EQ(point.tooltip, QStringLiteral("Общий доход лидера, %1-й месяц: ").arg(m) +
                                     QString::fromStdString(text));
        sum += Value(text);
        // The sum adds up the table's texts, while the chart's running sum may be rounded on its
        // own. The tolerance of 0.006 lies just above half a hundredth, and the next check
        // compares the point with the figure's own text far more strictly.
        EXPECT_NEAR(chart_.zeroY - cumulative.points[m - 1].at.y(), sum * Scale(), 0.006 * Scale());
        EXPECT_NEAR(chart_.zeroY - cumulative.points[m - 1].at.y(),
                    Value(figures_.cumulativeIncome[m - 1].text) * Scale(), 1e-6);
    }
    ASSERT_EQ(chart_.monthLabels.size(), static_cast<size_t>(months));
    EXPECT_EQ(chart_.monthLabels.back().text, QString::number(months));
    EXPECT_EQ(chart_.monthTitle, QStringLiteral("Месяц"));
    EXPECT_EQ(chart_.amountTitle, QStringLiteral("Сумма"));
}

TEST_P(PlanChartRun, BreakEvenIsMarkedAndNamed) {
    EXPECT_EQ(figures_.breakEvenMonth, GetParam().breakEven);
    // Caption and summary must word the break-even month alike, so the expected text comes from
    // the summary's own function.
    EXPECT_EQ(chart_.caption.toStdString(), BreakEvenCaption(SummarizePlan(figures_)));
    const bool inLegend = std::any_of(
        chart_.legend.begin(), chart_.legend.end(),
        [](const LegendEntry& entry) { return entry.name == QStringLiteral("Окупаемость"); });
    // Without a break-even month there must be no mark and no legend entry, and the tooltip falls
    // back to the bare name. The literal "3 мес." holds because the three-month run is the one
    // case here that takes this branch.
    if (!GetParam().breakEven) {
        EXPECT_FALSE(chart_.breakEven);
        EXPECT_FALSE(inLegend);
        EXPECT_EQ(ChartTooltip(figures_, ChartSeries::BreakEven, 1), QStringLiteral("Окупаемость"));
        EXPECT_EQ(chart_.caption, QStringLiteral("Окупаемость: не достигнута за 3 мес."));
        return;
    }
    // The optional is dereferenced below, so the test has to stop here if the mark is missing.
    ASSERT_TRUE(chart_.breakEven);
    EXPECT_TRUE(inLegend);
    const int month = *GetParam().breakEven;
    EXPECT_EQ(chart_.breakEven->month, month);
    EXPECT_EQ(chart_.breakEven->at, chart_.lines[1].points[month - 1].at)
        << "the mark sits on the running sum of its month";
    EXPECT_EQ(chart_.breakEvenMark.center(), chart_.breakEven->at);
    // The literals below, and index 3 into the running sums, stand for month 4. A new case with
    // another break-even month would need them derived from the parameter.
    EXPECT_EQ(chart_.caption, QStringLiteral("Окупаемость: 4-й месяц"));
    EXPECT_EQ(chart_.breakEven->tooltip,
              QStringLiteral("Окупаемость, 4-й месяц: ") +
                  QString::fromStdString(figures_.cumulativeIncome[3].text));
    // The new mode may reach month 4 with another sum, so the exact figure is tied to the default
    // rules.
    if (!GetParam().newMode) {
        EXPECT_EQ(figures_.cumulativeIncome[3].text, "83,96");
    }
}

TEST_P(PlanChartRun, TooltipUnderTheMouseIsTheFiguresOwn) {
    for (const ColumnSegment& segment : chart_.segments) {
        // The probe lies half a pixel inside the corner, which a segment lower than that would not
        // contain.
        if (segment.rect.height() < 1) continue;
        // A point of the lines may lie over the column; test a corner away from it.
        const QPointF corner = segment.rect.topLeft() + QPointF(0.5, 0.5);
        const std::optional<ChartHit> hit = HitAt(chart_, corner);
        ASSERT_TRUE(hit);
        // A point of a line wins over the column beneath it, so a hit that carries a point's
        // tooltip is accepted and the segment's own checks are skipped.
        bool onAPoint = false;
        for (const ChartLine& line : chart_.lines)
            for (const LinePoint& point : line.points) onAPoint |= hit->tooltip == point.tooltip;
        if (!onAPoint) {
            EXPECT_EQ(hit->tooltip, segment.tooltip);
            EXPECT_TRUE(hit->area.contains(corner));
        }
    }
    for (const LinePoint& point : chart_.lines[0].points) {
        // The probe is about 2.8 pixels from the point, which shows that a point answers to a
        // mouse near it and not just on it.
        const QPointF near = point.at + QPointF(2, -2);
        const std::optional<ChartHit> hit = HitAt(chart_, near);
        ASSERT_TRUE(hit);
        // Month 1's running sum is its income: both points lie on one spot.
        const QPointF other = chart_.lines[1].points[point.month - 1].at;
        // Where the running sum's point is closer than 4 pixels, or the break-even mark covers the
        // probe, another tooltip may rightly win. Such months just have to give some hit.
        const bool shared = QLineF(other, point.at).length() < 4;
        const bool marked = chart_.breakEven && chart_.breakEvenMark.contains(near);
        if (!shared && !marked) {
            EXPECT_EQ(hit->tooltip, point.tooltip);
        }
    }
    EXPECT_FALSE(HitAt(chart_, QPointF(1, 1)));  // the margin shows nothing
}

TEST_P(PlanChartRun, LegendNamesEverySeriesAndFitsBesideThePlot) {
    QStringList names;
    // The names are gathered in drawing order, so the comparison at the end checks the order as
    // well as the presence of each entry.
    for (const LegendEntry& entry : chart_.legend) {
        names << entry.name;
        EXPECT_GE(entry.text.top(), chart_.plot.top() - 1e-6);
        EXPECT_LE(entry.text.bottom(), chart_.plot.bottom() + 1e-6);
        EXPECT_GT(entry.text.left(), chart_.plot.right());
        EXPECT_LE(entry.text.right(), chart_.size.width());
    }
    // First the column series in stacking order, then the two lines; the break-even entry comes
    // last and just for runs that reach it.
    QStringList wanted = QStringLiteral(
                             "Мотивация|ОС|Стартовая премия|Групповая премия|Премия за глубину|"
                             "Бонусы МИРЕТАН|Расходы|Общий доход лидера|Нарастающий доход")
                             .split(u'|');
    if (GetParam().breakEven) wanted << QStringLiteral("Окупаемость");
    EXPECT_EQ(names, wanted);
}

INSTANTIATE_TEST_SUITE_P(Runs, PlanChartRun, ::testing::ValuesIn(kRuns),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlanChart, LegendIsNoTallerThanThePlotOfALowChart) {
    PlanRun run(3, 12);
    run.Run();
    PlanFigures figures = ReadPlanFigures(run.plan, 3);
    // The plan is compared with itself to get the longest legend: seven column series, two lines,
    // the break-even mark and the comparison line make the 11 entries. All of them must fit a
    // chart 160 pixels high.
    const ChartModel chart = Layout(figures, {700, 160}, &figures);
    ASSERT_EQ(chart.legend.size(), 11u);
    EXPECT_GE(chart.legend.front().text.top(), chart.plot.top() - 1e-6);
    EXPECT_LE(chart.legend.back().text.bottom(), chart.plot.bottom() + 1e-6);
}

TEST(PlanChart, ComparedPlanWidensTheAxesAndIsDashed) {
    PlanRun own(3, 5);
    own.Run();
    PlanRun other(3, 12);
    // A changed base value makes the second plan differ in its amounts as well as in its length,
    // so both axes have something to adapt to.
    other.settings.BaseValuesTable.SetCell(1, 0, "3");
    other.Run();
    const PlanFigures figures = ReadPlanFigures(own.plan, 3);
    const PlanFigures compared = ReadPlanFigures(other.plan, 3);
    const ChartModel chart = Layout(figures, {1200, 600}, &compared);
    // The month axis follows the longer plan: 5 months of its own against 12 compared gives 12.
    EXPECT_EQ(chart.monthCount, 12);
    ASSERT_EQ(chart.lines.size(), 3u);
    const ChartLine& line = chart.lines[2];
    EXPECT_EQ(line.name, QStringLiteral("Общий доход лидера (B)"));
    EXPECT_TRUE(line.dashed);
    ASSERT_EQ(line.points.size(), 12u);
    // The amount axis has to take in the compared figures too; scaled by the shorter plan alone,
    // these points could leave the plot.
    for (const LinePoint& point : line.points) {
        EXPECT_GE(point.at.y(), chart.plot.top() - 1e-6);
        EXPECT_LE(point.at.y(), chart.plot.bottom() + 1e-6);
        // The tooltip comes from the compared plan's figures, not from those of the plan the chart
        // is drawn for.
        EXPECT_EQ(point.tooltip, ComparisonLineTooltip(compared, line.name, point.month));
    }
    EXPECT_EQ(chart.legend.back().name, line.name);
    EXPECT_EQ(chart.legend.back().mark, LegendEntry::Mark::DashedLine);
}

TEST(PlanChart, StoppedInTheFirstMonthIsAnEmptyChart) {
    PlanRun run(3, 12);
    // An unreadable base value stops the run before its first month is finished, so there is not a
    // single month to draw.
    run.settings.BaseValuesTable.SetCell(1, 0, "x");
    ASSERT_FALSE(run.RunExpectingFailure().empty());
    const PlanFigures figures = ReadPlanFigures(run.plan, 3);
    ASSERT_EQ(figures.completedMonths, 0);
    const ChartModel chart = Layout(figures);
    EXPECT_TRUE(chart.segments.empty());
    EXPECT_EQ(chart.lines.size(), 2u);
    EXPECT_EQ(chart.caption, QStringLiteral("Окупаемость: не достигнута за 0 мес."));
    // Even without figures the axis must have some height, as the scale divides by the difference
    // of its ends.
    EXPECT_EQ(chart.amounts.low, 0);
    EXPECT_GT(chart.amounts.high, 0);
}

TEST(ChartScale, AxisTicksAreRoundAndHoldEveryFigure) {
    struct Case {
        double least, greatest;
        int wanted;
        double low, high, step;
    };
    // In the first case the span of 1895.2 over 10 wanted steps is 189.52, which rounds up to a
    // step of 200; the ends then move outwards to -200 and 2000. In the fourth, 1234567 over 4 is
    // about 308642, so the step is 500000 and the low end -1500000.
    const Case cases[] = {
        {-74.9, 1820.3, 10, -200, 2000, 200},
        {0, 1, 10, 0, 1, 1},  // whole amounts: no step below 1
        {0, 0, 5, 0, 1, 1},   // nothing to show still gets an axis
        {-1234567, 0, 4, -1500000, 0, 500000},
        {3, 7, 5, 0, 8, 2},  // zero is always inside
        {-0.4, 0.3, 8, -1, 1, 1},
        {-50, 48622.68, 10, -5000, 50000, 5000},
    };
    for (const Case& c : cases) {
        const AmountAxis axis = RoundAmountAxis(c.least, c.greatest, c.wanted);
        EXPECT_EQ(axis.low, c.low) << c.least << ".." << c.greatest;
        EXPECT_EQ(axis.high, c.high) << c.least << ".." << c.greatest;
        EXPECT_EQ(axis.step, c.step) << c.least << ".." << c.greatest;
        ASSERT_FALSE(axis.ticks.empty());
        EXPECT_EQ(axis.ticks.front(), axis.low);
        EXPECT_EQ(axis.ticks.back(), axis.high);
        // Rounding both ends outwards can add one step to the wanted number: -200 to 2000 by 200
        // is 11 steps for 10 wanted.
        EXPECT_LE(static_cast<int>(axis.ticks.size()) - 1, c.wanted + 1);
    }
}

// The step found by multiplying is the one the logarithm and the power gave, at and around every
// power of ten and at random amounts over the whole range.
TEST(ChartScale, StepIsTheOneOfTheLogarithm) {
    const auto byLogarithm = [](double raw) {
        // Written as a negation so that NaN takes this way too, along with zero, negative amounts
        // and those up to 1.
        if (!(raw > 1)) return 1.0;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        // For 189.52 the power is 100; 1 gives 100, which is too small, and 2 gives 200, the step.
        // The slack of 1e-12 keeps an amount that rounding pushed a hair above 200 from jumping to
        // 500.
        for (const double factor : {1.0, 2.0, 5.0, 10.0})
            if (factor * power >= raw * (1 - 1e-12)) return factor * power;
        return 10 * power;
    };
    // Beyond zero, a negative and small amounts, the list surrounds 1e22, the largest power of ten
    // a double holds exactly. Above it a product of tens may differ in its last bit from the
    // library's power.
    std::vector<double> amounts = {0, 1, 1.5, -3, 7.2e21, 9.99e21, 1e22, 1e23, 1e300};
    for (int decade = 0; decade <= 300; ++decade) {
        const double power = std::pow(10.0, decade);
        for (const double factor : {1.0, 2.0, 5.0}) {
            double at = factor * power;
            // Takes the boundary and the three doubles just below it, each also shifted by the
            // slack of 1e-12 both ways. These are the amounts where the two ways of finding a step
            // could most easily disagree.
            for (int below = 0; below < 4; ++below, at = std::nextafter(at, 0.0))
                for (const double near : {1.0, 1 - 1e-12, 1 + 1e-12}) amounts.push_back(at * near);
        }
        amounts.push_back(std::nextafter(power, 1e301));
    }
    // A fixed seed repeats the same amounts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> exponent(0, 300);
    // The exponent is drawn evenly, not the amount, so small decades get as many samples as large
    // ones.
    for (int k = 0; k < 100000; ++k) amounts.push_back(std::pow(10.0, exponent(random)));
    // Compared exactly: a step that differs in its last bit counts as a failure.
    for (const double raw : amounts) EXPECT_EQ(RoundStep(raw), byLogarithm(raw)) << raw;
}

TEST(ChartScale, WholeAmountsAreGroupedAsRussianWritesThem) {
    const std::pair<double, const char*> cases[] = {
        {1500000, "1 500 000"}, {0, "0"},     {-250, "-250"},      {1000, "1 000"},
        {-12000, "-12 000"},    {999, "999"}, {100000, "100 000"}, {2e9, "2 000 000 000"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(GroupedAmount(amount), QString::fromUtf8(text)) << amount;
}

// The plan's figures reach 1E4932, far beyond a double: such a chart is drawn within its
// bounds, with finite rectangles and labels, its tooltips still the table's texts.
TEST(PlanChart, FiguresBeyondADoubleStayWithinThePicture) {
    PlanFigures figures;
    figures.months = 2;
    figures.completedMonths = 2;
    // These need long double, because a double ends near 1.8e308 and would turn them into
    // infinity. The texts travel beside the values, so tooltips need no conversion back.
    const MoneyFigure huge{"1E400", 1e400L};
    const MoneyFigure none{"-1E4000", -1e4000L};
    const MoneyFigure small{"12,00", 12};
    // Each row is small in month 1 and huge in month 2, so one axis has to hold both and the small
    // amounts shrink to almost nothing.
    for (auto& row : figures.rows) row = {small, huge};
    figures.rows[static_cast<int>(MoneyRow::Expenses)] = {none, none};
    figures.personalGroupTurnover = {small, small};
    figures.cumulativeIncome = {small, huge};
    figures.breakEvenMonth = 1;
    const ChartModel chart = Layout(figures, {800, 400});
    EXPECT_LE(chart.amounts.ticks.size(), 12u);
    for (const double tick : chart.amounts.ticks) EXPECT_TRUE(std::isfinite(tick));
    // Twelve characters leave room for a form such as "-1,00E300"; written out in digits, a label
    // of this size would push the plot off the picture.
    for (const AxisLabel& label : chart.amountLabels) EXPECT_LE(label.text.size(), 12);
    for (const ColumnSegment& segment : chart.segments) {
        EXPECT_TRUE(std::isfinite(segment.rect.top()) && std::isfinite(segment.rect.bottom()));
        // Month 1's small figures are lines of no height at this scale: compare the edges.
        EXPECT_GE(segment.rect.top(), chart.plot.top() - 1);
        EXPECT_LE(segment.rect.bottom(), chart.plot.bottom() + 1);
    }
    // The labels and the legend must still leave the plot more than 300 of the 800 pixels.
    EXPECT_TRUE(chart.plot.width() > 300);
    const QString tip = ChartTooltip(figures, ChartSeries::Discount, 2);
    EXPECT_EQ(tip, QStringLiteral("ОС, 2-й месяц: 1E400"));
    EXPECT_FALSE(ChartImageBytes(chart, QStringLiteral("x.png")).isEmpty());
}

TEST(ChartScale, HugeAmountsAreWrittenWithAnExponent) {
    EXPECT_EQ(GroupedAmount(1.5e20), QStringLiteral("1,50E20"));
    // Amounts beyond 1e300 either way are held at that bound, so -2e300 is written as -1,00E300
    // and infinity as 1,00E300.
    EXPECT_EQ(GroupedAmount(-2e300), QStringLiteral("-1,00E300"));
    EXPECT_EQ(GroupedAmount(std::numeric_limits<double>::infinity()), QStringLiteral("1,00E300"));
    // Fifteen digits are still written out in full.
    EXPECT_EQ(GroupedAmount(999999999999999), QStringLiteral("999 999 999 999 999"));
    // An infinite low end and a NaN high end must still give finite ends and, for 5 wanted steps,
    // at most 6 steps and so 7 ticks.
    const AmountAxis axis = RoundAmountAxis(-std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::quiet_NaN(), 5);
    EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
    EXPECT_LE(axis.ticks.size(), 7u);
}

TEST(PlanChart, AxisLabelsAreTheTicksGroupedWithoutCents) {
    PlanRun run(3, 12);
    run.Run();
    const ChartModel chart = Layout(ReadPlanFigures(run.plan, 3));
    ASSERT_EQ(chart.amountLabels.size(), chart.amounts.ticks.size());
    EXPECT_LT(chart.amounts.low, -60);  // the expenses' columns fit below zero
    for (size_t k = 0; k < chart.amountLabels.size(); ++k) {
        EXPECT_EQ(chart.amountLabels[k].text, GroupedAmount(chart.amounts.ticks[k]));
        // The comma is the decimal mark in these texts, so its absence shows that no cents were
        // written.
        EXPECT_FALSE(chart.amountLabels[k].text.contains(u','));
        EXPECT_NEAR(chart.amountLabels[k].at, chart.YOf(chart.amounts.ticks[k]), 1e-9);
    }
}

// The SVG writer on its own: texts stay text (escaped, turned texts keep their turn), pens and
// brushes become strokes and fills, and the document is well-formed XML.
TEST(SvgWriter, TextsShapesAndPensAsSvg) {
    SvgPaintDevice svg(QSize(300, 200), QStringLiteral("A & <B>"));
    {
        // The painter lives in its own block because its destructor ends the painting, which has
        // to happen before the document is read.
        QPainter painter(&svg);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        painter.setPen(QColor(0x12, 0x34, 0x56));
        painter.drawText(QPointF(10, 20), QStringLiteral("Доход < 5 & \"B\""));
        painter.save();
        // The turned text gets its own origin and angle, and restore drops both again; otherwise
        // the line and the rectangle below would be turned as well.
        painter.translate(50, 150);
        painter.rotate(-90);
        painter.drawText(QPointF(0, 0), QStringLiteral("Сумма"));
        painter.restore();
        QPen dashed(QColor(0x80, 0x80, 0x80), 2);
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(0, 100), QPointF(300, 100));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc8, 0x42, 0x3c));
        painter.drawRect(QRectF(100, 50, 40, 30));
    }
    const QByteArray document = svg.Document();
    QStringList texts;
    QStringList transforms;
    bool dashes = false;
    bool filledRect = false;
    QString title;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Attributes are fetched before any text is read, since readElementText moves the reader
        // on to the closing tag.
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QStringLiteral("title")) title = xml.readElementText();
        if (xml.name() == QStringLiteral("path")) {
            // The flags collect over all paths, as it is enough that one path is the dashed grey
            // line and one the filled rectangle.
            dashes |= attributes.hasAttribute(QStringLiteral("stroke-dasharray")) &&
                      attributes.value(QStringLiteral("stroke")) == QStringLiteral("#808080");
            filledRect |= attributes.value(QStringLiteral("fill")) == QStringLiteral("#c8423c") &&
                          attributes.value(QStringLiteral("d")).startsWith(u"M100 50");
        }
        if (xml.name() == QStringLiteral("text")) {
            EXPECT_EQ(attributes.value(QStringLiteral("font-family")),
                      QStringLiteral("DejaVu Sans"));
            transforms << attributes.value(QStringLiteral("transform")).toString();
            texts << xml.readElementText();
        }
    }
    // The loop also ends at the first syntax error, so a broken document shows up here and not as
    // an exception.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, QStringLiteral("A & <B>"));
    // The XML reader undoes the escaping, so equality means the signs <, & and the quotes survived
    // the round trip.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Доход < 5 & \"B\""), QStringLiteral("Сумма")}));
    ASSERT_EQ(transforms.size(), 2);
    EXPECT_TRUE(transforms[0].isEmpty());
    EXPECT_TRUE(transforms[1].startsWith(QStringLiteral("matrix(")));  // turned upwards
    EXPECT_TRUE(dashes);
    EXPECT_TRUE(filledRect);
}

// Each test gets a fresh twelve-month run and a scratch folder of its own, so files counted in the
// folder come from that test alone.
class ChartImage : public ::testing::Test {
protected:
    void SetUp() override {
        run_.Run();
        figures_ = ReadPlanFigures(run_.plan, 3);
    }
    PlanRun run_{3, 12};
    PlanFigures figures_;
    ScratchFolder folder_;
};

TEST_F(ChartImage, PngAndSvgAreWrittenAtTheirSize) {
    const QString png = QString::fromStdString(folder_ / "график.png");
    // The upper-case extension checks that the format is chosen without regard to case.
    const QString svg = QString::fromStdString(folder_ / "график.SVG");
    // SaveChartImage returns the error text, so an empty string means success.
    EXPECT_EQ(SaveChartImage(Layout(figures_, {900, 500}), png), QString());
    EXPECT_EQ(SaveChartImage(Layout(figures_, {800, 450}), svg), QString());

    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(900, 500));
    // Something is drawn: not every pixel is the background.
    int dark = 0;
    // Each fifth pixel both ways gives 180 by 100 samples; more than 50 of them must be dark,
    // which a blank or failed drawing would not reach.
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("viewBox=\"0 0 800 450\"")));
    EXPECT_EQ(Snapshot(folder_.Path()).size(), 2u);  // no temporary file is left

    // Valid XML whose <text> elements hold the caption, the legend and the axis' labels.
    QStringList texts;
    int paths = 0;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("text")) texts << xml.readElementText();
        if (xml.name() == QStringLiteral("path")) ++paths;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Laid out again at the size the SVG was saved with, since another height could choose other
    // ticks and so other label texts.
    const ChartModel chart = Layout(figures_, {800, 450});
    EXPECT_TRUE(texts.contains(QStringLiteral("Окупаемость: 4-й месяц")));
    for (const LegendEntry& entry : chart.legend)
        EXPECT_TRUE(texts.contains(entry.name)) << entry.name.toStdString();
    for (const AxisLabel& label : chart.amountLabels)
        EXPECT_TRUE(texts.contains(label.text)) << label.text.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Сумма")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Месяц")));
    // A path for every column segment, at least.
    EXPECT_GE(paths, static_cast<int>(chart.segments.size()));
}

TEST_F(ChartImage, SvgShowsTheSamePictureAsThePng) {
    // The SVG's shapes, drawn back with their fills, cover the PNG's coloured pixels: the same
    // painter drew both. Checked on the segments' colours at their rectangles' centres.
    const ChartModel chart = Layout(figures_, {600, 300});
    // The format follows from the name's extension; no file of that name is written.
    const QByteArray png = ChartImageBytes(chart, QStringLiteral("x.png"));
    const QByteArray svg = ChartImageBytes(chart, QStringLiteral("x.svg"));
    const QImage image = QImage::fromData(png, "PNG");
    ASSERT_EQ(image.size(), QSize(600, 300));
    for (const ColumnSegment& segment : chart.segments) {
        // In very small segments the centre may fall on a smoothed edge, whose colour is a
        // mixture.
        if (segment.rect.width() < 4 || segment.rect.height() < 4) continue;
        const QColor color = chart.seriesColors[static_cast<int>(segment.series)];
        const QPoint centre = segment.rect.center().toPoint();
        bool onALine = false;
        // The lines are drawn over the columns, so centres near one are skipped. Each piece of a
        // line is taken as its bounding rectangle, widened by 4 pixels; normalized is needed
        // because a rising piece has a negative height.
        for (const ChartLine& line : chart.lines)
            for (size_t k = 1; k < line.points.size(); ++k)
                onALine |= QRectF(line.points[k - 1].at, line.points[k].at)
                               .normalized()
                               .adjusted(-4, -4, 4, 4)
                               .contains(centre);
        if (onALine) continue;
        EXPECT_EQ(QColor(image.pixel(centre)).name(), color.name());
        // The SVG is searched for the fill by its text, so this shows that the colour is used but
        // not where.
        EXPECT_TRUE(svg.contains(QStringLiteral("fill=\"%1\"").arg(color.name()).toUtf8()));
    }
}

TEST_F(ChartImage, FailureNamesTheFileAndKeepsTheOldOne) {
    WriteBytes(folder_ / "старый.png", "the chart of last month");
    // The folder's state before the failing saves; the comparison at the end would show a changed
    // old chart or a stray temporary file.
    const auto before = Snapshot(folder_.Path());
    const ChartModel chart = Layout(figures_, {400, 300});
    const QString missing = QString::fromStdString(folder_ / "нет такой/график.png");
    EXPECT_EQ(SaveChartImage(chart, missing),
              QStringLiteral("Файл \"") + missing +
                  QStringLiteral("\" не сохранён: папка не существует"));
    // An extension other than PNG or SVG must be refused, with a message that names the two
    // formats.
    const QString jpeg = QString::fromStdString(folder_ / "старый.jpg");
    EXPECT_TRUE(SaveChartImage(chart, jpeg)
                    .endsWith(QStringLiteral("график сохраняется только как PNG или SVG")));
    const QString folderTarget = QString::fromStdString(folder_.Path());
    // The trailing "/." makes the target the folder itself, which cannot be replaced by an image;
    // the message has to name it.
    EXPECT_TRUE(SaveChartImage(chart, folderTarget + QStringLiteral("/.")).contains(folderTarget));
    EXPECT_EQ(Snapshot(folder_.Path()), before);
}

}  // namespace
}  // namespace miretan
