// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's appendix «Как посчитано»: the explanations of the last month's figures, block
// after block, wrapped to the page and continued on new pages.

#include <string>
#include <vector>

#include <QFont>
#include <QRectF>

class QPainter;
class QPdfWriter;

namespace miretan {

void DrawExplanationPages(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                          const std::vector<std::string>& blocks, const QFont& heading,
                          const QFont& body);

}  // namespace miretan
