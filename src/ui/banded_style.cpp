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

// Calls `paint` once per band of `area`, clipped to it; once, unclipped, where the area is low
// enough or the painter does more than move (then the bands would not fall on whole rows).
template <typename Paint>
void PaintInBands(QPainter* painter, const QRect& area, const Paint& paint) {
    if (area.height() <= kBandRows || painter->deviceTransform().type() > QTransform::TxTranslate) {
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

}  // namespace

BandedStyle::BandedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void BandedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_FrameTabWidget:
            PaintInBands(painter, option->rect,
                         [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
            return;
        case PE_FrameGroupBox:
            DrawGroupBoxFrame(option, painter, widget);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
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
    PaintInBands(painter, frame, [&] {
        qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), groupBoxPicture_);
    });
}

}  // namespace miretan
