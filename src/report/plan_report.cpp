// SPDX-License-Identifier: GPL-3.0-or-later
// The plan report laid out with QPainter on Qt's PDF writer.

#include "report/plan_report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <string_view>

#include "calc/plan_figures.h"
#include "calc/plan_layout.h"
#include "platform/atomic_file.h"
#include "report/chart_model.h"
#include "report/chart_painter.h"
#include "report/core_path.h"
#include "report/explanation_pages.h"
#include "report/not_saved_message.h"
#include "report/plan_text.h"
#include "report/summary_lines.h"
#include "report/translated_words.h"

namespace miretan {
namespace {

// Painter units are pixels at 96 dpi, so the sizes read like the window's.
constexpr int kResolution = 96;
constexpr double kTableFontPoints = 9;
constexpr double kCellPadding = 6;

// Builds the report's fonts from one family, so that text measured in MeasureTable and text drawn
// in DrawRow agree as long as both ask for the same size and weight.
QFont ReportFont(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Not the window's narrower application font: the report is the same from the window and
    // from the plan command.
    font.setStretch(QFont::Unstretched);
    // No cosmetic ligatures: "fl" stays two letters for text readers and searches.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Lines of text going down a column of page 1.
class TextColumn {
public:
    TextColumn(QPainter& painter, QRectF area) : painter_(painter), area_(area), y_(area.top()) {}

    // Draws the text wrapped to the column's width, takes the height it really used from `used`,
    // and moves down by that plus 2 units. A long text that wraps to two lines therefore pushes
    // the following ones down instead of being drawn over.
    void Line(const QString& text, const QFont& font, QColor color = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(color);
        const QRectF room(area_.left(), y_, area_.width(), area_.bottom() - y_);
        QRectF used;
        painter_.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        y_ += used.height() + 2;
    }
    void Gap(double height) { y_ += height; }
    double Y() const { return y_; }

private:
    QPainter& painter_;
    QRectF area_;
    double y_;
};

// Lays the page out from the top down: each block starts where the measured text above it ended,
// so the order of the calls is the order on the page. The chart comes last because its height is
// whatever the texts leave over.
void DrawFirstPage(QPainter& painter, const QRectF& page, const ReportContent& content,
                   const PlanFigures& figures) {
    TextColumn top(painter, page);
    top.Line(QCoreApplication::translate("PlanReport", "Расчёт маркетинг-плана"),
             ReportFont(18, true));
    top.Line(QCoreApplication::translate("PlanReport", "Дата: ") +
                 content.created.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
             ReportFont(10));
    top.Gap(10);

    // Across the top: the inputs at the left, the summary beside them.
    const double below = top.Y();
    // The 20 units are the gap between the two columns: a page 1020 wide gives two columns of 500,
    // the right one starting at 520.
    const double half = (page.width() - 20) / 2;
    TextColumn left(painter, QRectF(page.left(), below, half, page.bottom() - below));
    const ReportInputs& inputs = content.inputs;
    const QFont heading = ReportFont(11, true);
    const QFont body = ReportFont(10);
    left.Line(QCoreApplication::translate("PlanReport", "Исходные данные"), heading);
    left.Line(
        QCoreApplication::translate("PlanReport", "Глубина структуры, линий: %1").arg(inputs.depth),
        body);
    left.Line(QCoreApplication::translate("PlanReport", "Месяцев расчёта: %1").arg(inputs.months),
              body);
    left.Line(QCoreApplication::translate("PlanReport", "Мотивация, %: ") + Text(inputs.motivation),
              body);
    left.Line(QStringLiteral("New: ") + (inputs.newMode
                                             ? QCoreApplication::translate("PlanReport", "да")
                                             : QCoreApplication::translate("PlanReport", "нет")),
              body);
    // The labels are the core's own texts and go through the lookup; the values are printed just
    // as they were entered.
    for (const auto& [label, text] : inputs.baseValues)
        left.Line(PlanText(label) + QStringLiteral(": ") + Text(text), body);

    TextColumn right(painter, QRectF(page.left() + half + 20, below, half, page.bottom() - below));
    right.Line(QCoreApplication::translate("PlanReport", "Итоги"), heading);
    // A line with no text is left out whole, so the report shows no label with nothing after its
    // colon.
    for (const SummaryLine& line : SummaryLines(SummarizePlan(figures)))
        if (!line.text.isEmpty()) right.Line(SummaryLineText(line), body);

    // A stopped run says so across the page, under both.
    TextColumn rest(painter, QRectF(page.left(), std::max(left.Y(), right.Y()) + 8, page.width(),
                                    page.bottom()));
    // Without a message nothing is drawn and rest.Y() stays at its start, so the chart begins 8 +
    // 4 = 12 units below the longer of the two columns.
    if (!content.stopMessage.empty())
        rest.Line(StoppedRunText(StoppedMonth(figures), content.stopMessage), body,
                  QColor(0xb0, 0x20, 0x20));

    // The chart across the page's width, in the room left below.
    ChartFonts fonts = ChartFontsFrom(ReportFont(8));
    fonts.caption = ReportFont(12, true);
    fonts.axis = ReportFont(7);
    fonts.axisTitle = ReportFont(8, true);
    const double chartTop = rest.Y() + 4;
    const QRectF chartArea(page.left(), chartTop, page.width(), page.bottom() - chartTop);
    const ChartModel chart = BuildChartModel(figures, nullptr, {}, chartArea.size(), fonts);
    // The model is built for an area of this size and painted from its own origin, so the painter
    // is moved to the area's corner. The restore matters beyond this page: DrawTablePages goes on
    // with the same painter and would otherwise draw everything shifted.
    painter.save();
    painter.translate(chartArea.topLeft());
    PaintChart(painter, chart);
    painter.restore();
}

// The table's columns, measured in the font it is printed in; the font shrinks until they fit.
struct TableLayout {
    QFont font;
    QFont bold;
    // Each width includes kCellPadding on both sides; DrawRow takes it off again to get the room
    // for the text.
    std::vector<double> widths;
    double rowHeight = 0;
};

// Measures every cell and, while the columns are wider than the page, scales the font down and
// measures again, four times at most; the last layout measured is the one returned. More than one
// pass can be needed because the padding stays the same while the text shrinks.
TableLayout MeasureTable(const CellTable& plan, double pageWidth) {
    TableLayout layout;
    double points = kTableFontPoints;
    for (int attempt = 0; attempt < 4; ++attempt) {
        layout.font = ReportFont(points);
        layout.bold = ReportFont(points, true);
        const QFontMetricsF plain(layout.font);
        const QFontMetricsF strong(layout.bold);
        // Starts each pass from zero: the maximum below can only grow, so widths kept from a
        // larger font would hide the gain of the smaller one.
        layout.widths.assign(plan.ColCount(), 0);
        for (int r = 0; r < plan.RowCount(); ++r)
            for (int c = 0; c < plan.ColCount(); ++c) {
                // The same choice of bold and plain as in DrawRow. If only one of them changed,
                // bold text would be drawn in a column measured for plain text.
                const QFontMetricsF& metrics = r == kMonthHeaderRow || c == 0 ? strong : plain;
                layout.widths[c] = std::max(
                    layout.widths[c],
                    metrics.horizontalAdvance(PlanText(plan.GetCell(c, r))) + 2 * kCellPadding);
            }
        // Taken from the bold font, so that header cells and labels have room too, with half a
        // line of air.
        layout.rowHeight = strong.height() * 1.5;
        double total = 0;
        for (const double width : layout.widths) total += width;
        if (total <= pageWidth) break;
        // A table 1200 wide on a page of 1000 goes from 9 points to 9 * 1000 / 1200 * 0.98 = 7.35;
        // the extra 2 percent leaves room for widths that don't shrink quite in step with the
        // font.
        points *= pageWidth / total * 0.98;
    }
    return layout;
}

void DrawRow(QPainter& painter, const CellTable& plan, const TableLayout& layout, int row,
             double left, double top) {
    const bool header = row == kMonthHeaderRow;
    double x = left;
    double width = 0;
    for (const double w : layout.widths) width += w;
    // The fill goes first, since the line and the texts are painted over it.
    if (header) painter.fillRect(QRectF(left, top, width, layout.rowHeight), QColor(0xe4e8ee));
    painter.setPen(QColor(0xc0c4ca));
    painter.drawLine(QPointF(left, top + layout.rowHeight),
                     QPointF(left + width, top + layout.rowHeight));
    // Text is drawn with the pen, which still holds the grey of the line above.
    painter.setPen(Qt::black);
    for (int c = 0; c < plan.ColCount(); ++c) {
        painter.setFont(header || c == 0 ? layout.bold : layout.font);
        const QRectF cell(x + kCellPadding, top, layout.widths[c] - 2 * kCellPadding,
                          layout.rowHeight);
        // Labels start at the left edge and figures end at the right one, so that the digits of a
        // column line up.
        const Qt::Alignment align = (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        painter.drawText(cell, static_cast<int>(align.toInt()), PlanText(plan.GetCell(c, row)));
        x += layout.widths[c];
    }
}

// The visible table from row 1 on, its header row repeated at the top of every page.
void DrawTablePages(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                    const CellTable& plan) {
    const TableLayout layout = MeasureTable(plan, page.width());
    const QFont heading = ReportFont(11, true);
    // The row index lives outside the page loop: each page goes on from the row at which the one
    // before it ran out of room.
    int row = kMonthHeaderRow + 1;
    bool first = true;
    // `first` gives the table one page even when it has no rows below its header.
    while (row < plan.RowCount() || first) {
        // Called before anything is drawn, because the first pass still stands on the page that
        // holds the chart.
        writer.newPage();
        painter.setFont(heading);
        painter.setPen(Qt::black);
        const QString title =
            first ? QCoreApplication::translate("PlanReport", "Таблица плана")
                  : QCoreApplication::translate("PlanReport", "Таблица плана (продолжение)");
        const double titleHeight = QFontMetricsF(heading).height() * 1.6;
        painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                         Qt::AlignLeft | Qt::AlignTop, title);
        double y = page.top() + titleHeight;
        if (plan.RowCount() > kMonthHeaderRow)
            DrawRow(painter, plan, layout, kMonthHeaderRow, page.left(), y);
        y += layout.rowHeight;
        // A row is drawn only if it fits whole: with the page's bottom at 700 and rows 20 high, a
        // row starting at 690 would end at 710 and moves to the next page.
        for (; row < plan.RowCount() && y + layout.rowHeight <= page.bottom(); ++row) {
            DrawRow(painter, plan, layout, row, page.left(), y);
            y += layout.rowHeight;
        }
        first = false;
    }
}

// Looks only at both ends: a PDF cut short has lost its end marker. The trimming allows for the
// line break that may follow the marker. It is used twice, on the bytes in memory and on those
// read back from the disk.
bool WholePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// The file writer's check of what the disk holds.
void CheckWrittenPdf(std::string_view readBack) {
    // fromRawData wraps the bytes without copying them, which is enough here because the array is
    // gone before `readBack` is.
    if (WholePdf(QByteArray::fromRawData(readBack.data(), static_cast<qsizetype>(readBack.size()))))
        return;
    throw platform::EFileCause(MIRETAN_PHRASE(
        "PlanReport", "записанный файл неполон, возможно, на диске не хватило места"));
}

}  // namespace

// Copies the inputs as they stand, the base table's labels from column 0 and its values from
// column 1. Nothing is translated yet; DrawFirstPage does that when it prints them.
ReportInputs ReadReportInputs(const RunInputs& inputs, const SettingsTables& settings) {
    ReportInputs report;
    report.depth = inputs.Depth();
    report.months = inputs.MonthCount();
    report.motivation = inputs.MotivationPercent();
    report.newMode = inputs.NewMode();
    const CellTable& base = settings.BaseValuesTable;
    for (int r = 0; r < base.RowCount(); ++r)
        report.baseValues.emplace_back(base.GetCell(0, r), base.GetCell(1, r));
    return report;
}

// Draws the whole report in memory and returns its bytes. `content.plan` is dereferenced without a
// check, so it must point to a table that lives until the call returns.
QByteArray RenderPlanReport(const ReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The braces end the painter first and the writer after it, both before `bytes` is
        // returned: the closing part of a PDF is written when painting ends, and WholePdf looks
        // for exactly that.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        // Set before the painter is created, so that fixed sizes such as the cell padding count in
        // pixels at 96 dpi. The writer's default resolution is far finer and would make them tiny.
        writer.setResolution(kResolution);
        writer.setTitle(QCoreApplication::translate("PlanReport", "Расчёт маркетинг-плана"));
        writer.setCreator(QStringLiteral("Miretan"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The writer's size leaves out the margins and its origin is inside them. A4 on its side
        // is 297 by 210 mm; less 12 mm on each side that is 273 by 186 mm, or about 1032 by 703
        // units.
        const QRectF page(0, 0, writer.width(), writer.height());
        const PlanFigures figures = ReadPlanFigures(*content.plan, content.inputs.depth);
        DrawFirstPage(painter, page, content, figures);
        DrawTablePages(writer, painter, page, *content.plan);
        if (!content.explanations.empty()) {
            // Worded here, in the report's language.
            std::vector<std::string> blocks;
            blocks.reserve(content.explanations.size());
            for (const Words& block : content.explanations) blocks.push_back(TranslatedText(block));
            DrawExplanationPages(writer, painter, page, blocks, ReportFont(11, true),
                                 ReportFont(kTableFontPoints));
        }
    }
    return bytes;
}

// Renders first and touches the disk only with a complete document in hand. Failures thrown while
// writing come back as text; rendering is outside the try block, so an exception from there would
// reach the caller.
QString WritePlanReport(const ReportContent& content, const QString& path) {
    const QByteArray bytes = RenderPlanReport(content);
    if (!WholePdf(bytes))
        return NotSavedMessage(path,
                               QCoreApplication::translate("PlanReport", "отчёт не построен"));
    try {
        platform::WriteFileAtomically(
            CorePath(path), {bytes.constData(), std::size_t(bytes.size())}, CheckWrittenPdf);
        return {};
    } catch (const std::exception& failure) {
        return NotSavedMessage(path, failure);
    }
}

}  // namespace miretan
