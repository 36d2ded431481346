// SPDX-License-Identifier: GPL-3.0-or-later
#include "banded_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include "built_in_picture.h"

namespace miretan {
namespace {

// The painter shares out a fill of 96 spans or more (a span is a run of pixels in one row): a
// band of 40 rows stays under that even where a rectangle's two sides make two spans a row.
constexpr int kBandRows = 40;

// The corners of Fusion's group box picture, in pixels.
constexpr int kGroupBoxPictureMargin = 6;

// Whether the painter only moves, so that bands fall on whole rows.
bool OnlyMoves(const QPainter* painter) {
    return painter->deviceTransform().type() <= QTransform::TxTranslate;
}

// Calls `paint` once per band of `area`, clipped to it; once, unclipped, where the area is low
// enough or the painter does more than move.
template <typename Paint>
void PaintInBands(QPainter* painter, const QRect& area, const Paint& paint) {
    if (area.height() <= kBandRows || !OnlyMoves(painter)) {
        paint();
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter->save();
        painter->setClipRect(QRect(area.left(), top, area.width(), kBandRows), Qt::IntersectClip);
        paint();
        painter->restore();
    }
}

// For a frame whose rows between its top and bottom edges are all alike: calls `paint` with a
// frame of its own for each band, the band and a few rows more on either side (or the whole
// frame's edge where the band meets it), clipped to the band. Each call draws and the painter
// then clips a band's rows, not the whole frame's.
template <typename Paint>
void PaintFrameInBands(QPainter* painter, const QRect& frame, const Paint& paint) {
    // More rows than any frame's edge is high, so a band's own edges fall outside the band.
    constexpr int kOverlap = 8;
    if (frame.height() <= kBandRows || !OnlyMoves(painter)) {
        paint(frame);
        return;
    }
    for (int top = frame.top(); top <= frame.bottom(); top += kBandRows) {
        const int bottom = top + kBandRows - 1;
        QRect piece = frame;
        if (top > frame.top()) piece.setTop(top - kOverlap);
        if (bottom < frame.bottom()) piece.setBottom(bottom + kOverlap);
        painter->save();
        painter->setClipRect(QRect(frame.left(), top, frame.width(), kBandRows), Qt::IntersectClip);
        paint(piece);
        painter->restore();
    }
}

}  // namespace

BandedStyle::BandedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void BandedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_FrameTabWidget:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
                // Fusion fills the frame with one colour and draws its sides as straight lines.
                PaintFrameInBands(painter, option->rect, [&](const QRect& piece) {
                    QStyleOptionTabWidgetFrame pieceOption(*frame);
                    pieceOption.rect = piece;
                    QProxyStyle::drawPrimitive(element, &pieceOption, painter, widget);
                });
                return;
            }
            break;
        case PE_FrameGroupBox:
            DrawGroupBoxFrame(option, painter, widget);
            return;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    PaintInBands(painter, option->rect,
                 [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

// Fusion's group box frame, drawn as Fusion draws it.
void BandedStyle::DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    // Fusion's margin above the frame, which makes room for the title.
    constexpr int kTopMargin = 3;
    int topMargin = kTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
    // Read by the built-in reader: Fusion's own reading asks every image plugin installed
    // whether it reads PNG, and so loads them all.
    if (groupBoxPicture_.isNull())
        groupBoxPicture_ = QPixmap::fromImage(ReadBuiltInPicture(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
    // The picture's rows between its corners are all alike, so its middle may be stretched
    // over a band as well as over the whole frame: each band takes the picture's top corners
    // only where it meets the frame's top, and its bottom corners likewise. No band needs a
    // clip, and none reaches the painter's sharing out of fills.
    const int margin = kGroupBoxPictureMargin;
    if (frame.height() <= kBandRows + 2 * margin || !OnlyMoves(painter)) {
        qDrawBorderPixmap(painter, frame, QMargins(margin, margin, margin, margin),
                          groupBoxPicture_);
        return;
    }
    const QRect picture = groupBoxPicture_.rect();
    for (int top = frame.top(); top <= frame.bottom();) {
        int bottom = top + kBandRows - 1;
        // A last band lower than the corners joins the one before.
        if (frame.bottom() - bottom <= margin) bottom = frame.bottom();
        const bool first = top == frame.top();
        const bool last = bottom == frame.bottom();
        const QRect band(frame.left(), top, frame.width(), bottom - top + 1);
        const QMargins margins(margin, first ? margin : 0, margin, last ? margin : 0);
        // One of the picture's middle rows, stretched over the band's middle as the whole
        // frame's middle rows are stretched: were the band's middle exactly as high as its
        // source, the painter would copy rather than stretch it, rounding differently.
        const int sourceTop = first ? 0 : (last ? picture.bottom() - margin : margin);
        const int sourceBottom = first ? margin : (last ? picture.bottom() : margin);
        const QRect source(picture.left(), sourceTop, picture.width(),
                           sourceBottom - sourceTop + 1);
        qDrawBorderPixmap(painter, band, margins, groupBoxPicture_, source, margins);
        top = bottom + 1;
    }
}

}  // namespace miretan
