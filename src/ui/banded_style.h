// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's style: Fusion, with its three tall pieces (the tab widget's frame, the group
// box's frame and the scroll bar) painted in bands of a few dozen rows. Qt's raster painter
// shares a fill of more than 95 rows out to its thread pool and waits for the pieces, and at
// the first frame those hand-overs, not the painting, were most of what these pieces cost. Each
// band is the same drawing clipped to its rows, so the pixels are the same; where the painter
// scales (a display scaled above 100 %) the pieces are painted whole, as Fusion does.

#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace miretan {

class BandedStyle final : public QProxyStyle {
public:
    BandedStyle();  // over Qt's Fusion

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    QImage TabFramePiece(const QStyleOptionTabWidgetFrame& frame, QSize size, int left, int width,
                         const QWidget* widget) const;
    void DrawTabWidgetFrame(const QStyleOptionTabWidgetFrame& frame, QPainter* painter,
                            const QWidget* widget) const;
    void DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;

    mutable QPixmap groupBoxPicture_;  // Fusion's frame picture, read at its first use
};

}  // namespace miretan
