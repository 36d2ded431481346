// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/chart_image.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <string_view>

#include "platform/atomic_file.h"
#include "report/chart_painter.h"
#include "report/core_path.h"
#include "report/not_saved_message.h"
#include "report/svg_writer.h"

namespace miretan {
namespace {

// Draws a chart into PNG or SVG bytes and saves them through the atomic writer. The path's
// extension picks the format, and both formats go through the same PaintChart call on a different
// paint device. Saving refuses other extensions first, then encodes, then hands the writer the
// bytes together with a test for the copy read back. Failures that are caught come back as a
// message, success as an empty string.
enum class ImageKind { Png, Svg, Other };

ImageKind KindOf(const QString& path) {
    // Only the text after the last dot counts: "plan.v2.PNG" gives "png".
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    if (suffix == QStringLiteral("png")) return ImageKind::Png;
    if (suffix == QStringLiteral("svg")) return ImageKind::Svg;
    return ImageKind::Other;
}

QSize PixelSize(const ChartModel& chart) { return chart.size.toSize(); }

}  // namespace

QByteArray ChartImageBytes(const ChartModel& chart, const QString& path) {
    switch (KindOf(path)) {
        case ImageKind::Svg: {
            SvgPaintDevice svg(PixelSize(chart), chart.caption);
            {
                // The inner scope ends the painter, and with it the drawing, before the document
                // is read.
                QPainter painter(&svg);
                PaintChart(painter, chart);
            }
            return svg.Document();
        }
        case ImageKind::Png: {
            QImage image(PixelSize(chart), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, so the background has to be painted before
            // the chart.
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                PaintChart(painter, chart);
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG")) return {};
            return bytes;
        }
        case ImageKind::Other:
            break;
    }
    return {};
}

QString SaveChartImage(const ChartModel& chart, const QString& path) {
    const ImageKind kind = KindOf(path);
    if (kind == ImageKind::Other)
        return NotSavedMessage(path, QCoreApplication::translate(
                                         "PlanChart", "график сохраняется только как PNG или SVG"));
    const QByteArray bytes = ChartImageBytes(chart, path);
    if (bytes.isEmpty())
        return NotSavedMessage(
            path, QCoreApplication::translate("PlanChart", "не удалось закодировать PNG"));
    const bool svg = kind == ImageKind::Svg;
    const auto whole = [svg](std::string_view readBack) {
        // Wraps the bytes without copying them, so `written` is valid only while `readBack` is.
        const QByteArray written =
            QByteArray::fromRawData(readBack.data(), static_cast<qsizetype>(readBack.size()));
        // Looks at the ends, as a file cut short lacks its closing bytes. The SVG is trimmed
        // first, so a final newline after the closing tag does no harm.
        if (svg ? written.trimmed().endsWith("</svg>")
                : written.startsWith("\x89PNG") && written.endsWith("\xae\x42\x60\x82"))
            return;
        throw platform::EFileCause(MIRETAN_PHRASE("PlanChart", "записанный файл неполон"));
    };
    try {
        platform::WriteFileAtomically(CorePath(path),
                                      {bytes.constData(), std::size_t(bytes.size())}, whole);
        return {};
    } catch (const std::exception& failure) {
        return NotSavedMessage(path, failure);
    }
}

}  // namespace miretan
