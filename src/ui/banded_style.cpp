// SPDX-License-Identifier: GPL-3.0-or-later
#include "banded_style.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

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

// Calls `paint` once per band of `area` with a painter on a transparent picture of the band's
// rows, and copies the picture in its place; once, on `painter` itself, where the area is low
// enough or the painter does more than move or blends in another way. Exact wherever the drawing
// is opaque or a single layer, as a scroll bar's is.
template <typename Paint>
void PaintInBandPictures(QPainter* painter, const QRect& area, const Paint& paint) {
    if (area.height() <= kBandRows || !OnlyMoves(painter) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        paint(*painter);
        return;
    }
    QImage band(area.width(), kBandRows, QImage::Format_ARGB32_Premultiplied);
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        band.fill(Qt::transparent);
        {
            QPainter bandPainter(&band);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.translate(-area.left(), -top);
            paint(bandPainter);
        }
        const int rows = qMin(kBandRows, area.bottom() - top + 1);
        painter->drawImage(QPoint(area.left(), top), band, QRect(0, 0, area.width(), rows));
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
                DrawTabWidgetFrame(*frame, painter, widget);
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
    // Fusion clips parts of the scroll bar itself, which would undo a band's clip: each band is
    // drawn into a picture of its own rows, whose edges clip instead, and copied.
    PaintInBandPictures(painter, option->rect, [&](QPainter& bandPainter) {
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    });
}

// Fusion's tab widget frame of `size`, its columns from `left` on drawn into a picture `width`
// columns wide, on a transparent ground.
QImage BandedStyle::TabFramePiece(const QStyleOptionTabWidgetFrame& frame, QSize size, int left,
                                  int width, const QWidget* widget) const {
    QImage piece(width, size.height(), QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    QPainter painter(&piece);
    painter.translate(-left, 0);
    QStyleOptionTabWidgetFrame option(frame);
    option.rect = QRect(QPoint(0, 0), size);
    QProxyStyle::drawPrimitive(PE_FrameTabWidget, &option, &painter, widget);
    return piece;
}

// Fusion fills the tab widget's frame with one colour and draws its sides as straight lines, so
// its rows between the top and bottom edges are all alike. The frame is drawn a few rows high
// into a picture: the picture's top and bottom rows are copied to the frame's top and bottom,
// and its middle row is stretched over the rows between as fills of its runs of one colour.
// Where that row is not opaque, or the painter blends in another way, the frame is drawn in
// bands.
void BandedStyle::DrawTabWidgetFrame(const QStyleOptionTabWidgetFrame& frame, QPainter* painter,
                                     const QWidget* widget) const {
    // More rows and columns than the frame's edges and corners are wide.
    constexpr int kEdge = 8;
    constexpr int kSide = 2 * kEdge + 1;
    const QRect area = frame.rect;
    const int width = area.width();
    const bool stretchable = area.height() > kSide && width > kSide && OnlyMoves(painter) &&
                             painter->opacity() == 1.0 &&
                             painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    QImage picture;
    if (stretchable) {
        // As wide as the frame, so that its lines are drawn as long, in pieces narrower than
        // the painter shares out (the line drawer makes a run of each pixel of a line).
        picture = QImage(width, kSide, QImage::Format_ARGB32_Premultiplied);
        const auto copy = [&picture](const QImage& from, int fromLeft, int toLeft, int columns) {
            for (int y = 0; y < kSide; ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(from.constScanLine(y)) + fromLeft,
                            columns, reinterpret_cast<QRgb*>(picture.scanLine(y)) + toLeft);
        };
        for (int left = 0; left < width; left += kBandRows) {
            const int columns = qMin(kBandRows, width - left);
            copy(TabFramePiece(frame, picture.size(), left, columns, widget), 0, left, columns);
        }
        // A line cut at a piece's side ends in another pixel than the whole line at its
        // corner: the corners are taken from a frame small enough to be drawn whole.
        const QImage corners = TabFramePiece(frame, QSize(kSide, kSide), 0, kSide, widget);
        copy(corners, 0, 0, kEdge);
        copy(corners, kSide - kEdge, width - kEdge, kEdge);
    }
    const auto* middle =
        stretchable ? reinterpret_cast<const QRgb*>(picture.constScanLine(kEdge)) : nullptr;
    if (!middle ||
        std::any_of(middle, middle + width, [](QRgb pixel) { return qAlpha(pixel) != 255; })) {
        PaintFrameInBands(painter, area, [&](const QRect& piece) {
            QStyleOptionTabWidgetFrame pieceOption(frame);
            pieceOption.rect = piece;
            QProxyStyle::drawPrimitive(PE_FrameTabWidget, &pieceOption, painter, widget);
        });
        return;
    }
    painter->drawImage(area.topLeft(), picture, QRect(0, 0, width, kEdge));
    painter->drawImage(QPoint(area.left(), area.bottom() - kEdge + 1), picture,
                       QRect(0, kEdge + 1, width, kEdge));
    const int middleTop = area.top() + kEdge;
    const int middleHeight = area.height() - 2 * kEdge;
    for (int x = 0; x < width;) {
        int end = x + 1;
        while (end < width && middle[end] == middle[x]) ++end;
        painter->fillRect(QRect(area.left() + x, middleTop, end - x, middleHeight),
                          QColor::fromRgb(middle[x]));
        x = end;
    }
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
