// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The income chart as a file: PNG through QImage, SVG through the project's own SVG writer,
// both from the one chart painter, so the files show what the chart page shows.

#include <QByteArray>
#include <QSize>
#include <QString>

#include "report/chart_model.h"

namespace miretan {

// The picture's bytes in the format of `path`'s extension (png or svg, case-insensitive);
// empty for another extension or when the PNG cannot be encoded.
QByteArray ChartImageBytes(const ChartModel& chart, const QString& path);

// Writes `chart` (laid out at the image's size) to a temporary file beside `path`, renamed over
// it when complete. Returns "" or the error, which names the file and the cause; a failure keeps
// an existing file.
QString SaveChartImage(const ChartModel& chart, const QString& path);

}  // namespace miretan
