// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/explanation_pages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace miretan {

// Flows blocks of text down the pages of a PDF, with y as the top of the next block. Each block is
// measured in the body font; when it would pass the page's bottom, startPage opens a page, draws
// the heading and moves y below it. An empty list adds no page.
void DrawExplanationPages(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                          const std::vector<std::string>& blocks, const QFont& heading,
                          const QFont& body) {
    const double headingHeight = QFontMetricsF(heading).height() * 1.6;
    const double gap = QFontMetricsF(body).height() * 0.6;
    // With y at the bottom, the first block of any positive height overflows and so opens the
    // appendix's own page.
    double y = page.bottom();  // a new page first
    bool first = true;
    const auto startPage = [&] {
        writer.newPage();
        painter.setFont(heading);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(page.left(), page.top(), page.width(), headingHeight),
            Qt::AlignLeft | Qt::AlignTop,
            first ? QCoreApplication::translate("ExplanationPages", "Как посчитано")
                  : QCoreApplication::translate("ExplanationPages", "Как посчитано (продолжение)"));
        first = false;
        y = page.top() + headingHeight;
    };
    for (const std::string& block : blocks) {
        const QString text = QString::fromStdString(block).trimmed();
        painter.setFont(body);
        // Measured with the font and width used for drawing below, so the lines wrap alike.
        QRectF needed = painter.boundingRect(QRectF(page.left(), 0, page.width(), page.height()),
                                             Qt::AlignLeft | Qt::TextWordWrap, text);
        if (y + needed.height() > page.bottom()) startPage();
        // startPage leaves the heading font on the painter.
        painter.setFont(body);
        const QRectF area(page.left(), y, page.width(), page.bottom() - y);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        y += needed.height() + gap;
    }
}

}  // namespace miretan
