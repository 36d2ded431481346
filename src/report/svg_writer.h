// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that writes what is painted on it as SVG: rectangles, lines, paths and
// ellipses as SVG paths, texts as <text> elements with their own words (searchable, readable by
// a screen reader), pens and brushes in solid colours. It covers what the chart painter draws;
// pictures, gradients and clipping are not written.

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

namespace miretan {

class SvgPaintEngine;

class SvgPaintDevice final : public QPaintDevice {
public:
    // A picture of `size` pixels whose <title> is `title`.
    SvgPaintDevice(QSize size, QString title);
    ~SvgPaintDevice() override;
    SvgPaintDevice(const SvgPaintDevice&) = delete;
    SvgPaintDevice& operator=(const SvgPaintDevice&) = delete;

    QPaintEngine* paintEngine() const override;

    // The whole document, once every painter on the device has ended.
    QByteArray Document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    QString title_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

}  // namespace miretan
