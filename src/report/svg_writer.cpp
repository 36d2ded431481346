// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/svg_writer.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <QTextItem>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace miretan {

namespace {

// Eight significant digits without trailing zeros, and a decimal point whatever the user's locale:
// a decimal comma would be read as a separator in path data.
QString Number(double value) { return QString::number(value, 'g', 8); }

QString Escaped(const QString& text) {
    // toHtmlEscaped covers the angle brackets, the ampersand and the double quote. The apostrophe
    // is replaced after it, since the ampersand of its own entity would otherwise be escaped
    // again.
    QString escaped = text.toHtmlEscaped();
    return escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString ColorAttributes(const char* name, const QColor& color) {
    QString attributes =
        QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), color.name(QColor::HexRgb));
    // The HexRgb name drops the alpha, so a translucent colour needs an opacity attribute of its
    // own; an opaque one goes without.
    if (color.alpha() != 255)
        attributes +=
            QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(name), Number(color.alphaF()));
    return attributes;
}

// A path's outline in SVG's path syntax; curves stay curves.
QString PathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                data += QStringLiteral("M%1 %2").arg(Number(element.x), Number(element.y));
                break;
            case QPainterPath::LineToElement:
                data += QStringLiteral("L%1 %2").arg(Number(element.x), Number(element.y));
                break;
            // Qt stores a cubic curve as three elements: this one holds the first control point,
            // the next two the second control point and the end. SVG wants all three in one
            // command, so they are read together and skipped.
            case QPainterPath::CurveToElement: {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                            .arg(Number(element.x), Number(element.y), Number(c2.x), Number(c2.y),
                                 Number(end.x), Number(end.y));
                i += 2;
                break;
            }
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    return data;
}

}  // namespace

// Turns the painter's calls into SVG elements appended to `body_`. Paths are written at once,
// while text waits in `text_` until a path, a run that does not continue it, or the end of
// painting flushes it. The elements stay in drawing order, which SVG needs because later ones
// cover earlier ones.
class SvgPaintEngine final : public QPaintEngine {
public:
    // PrimitiveTransform tells QPainter that the engine applies the transform itself, so
    // coordinates arrive unmapped and drawPath and drawTextItem have to deal with `transform_`.
    SvgPaintEngine()
        : QPaintEngine(QPaintEngine::PrimitiveTransform | QPaintEngine::PainterPaths |
                       QPaintEngine::Antialiasing | QPaintEngine::AlphaBlend) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Qt reports only what has changed since the last call, so each part is copied when its flag
    // is set and kept otherwise.
    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen) pen_ = changed.pen();
        if (dirty & DirtyBrush) brush_ = changed.brush();
        if (dirty & DirtyFont) font_ = changed.font();
        if (dirty & DirtyTransform) transform_ = changed.transform();
    }

    void drawPath(const QPainterPath& path) override {
        // Text drawn before this path has to come before it in the document, or it would end up on
        // top of the path.
        FlushText();
        // The points are mapped here, so the element carries no transform; Stroke scales the pen's
        // width to match.
        const QPainterPath mapped = transform_.map(path);
        body_ += QStringLiteral("<path d=\"") + PathData(mapped) + QLatin1Char('"') + Fill() +
                 Stroke() + QStringLiteral("/>\n");
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        // The path below starts at points[0], which an empty polygon doesn't have.
        if (count < 1) return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode != PolylineMode) {
            // Closing adds the line back to the first point, which PathData then writes like any
            // other line.
            path.closeSubpath();
            drawPath(path);
        } else {
            // SVG fills even an open path, so the brush is taken away while a polyline is written.
            // It must be put back: Qt won't report it again unless it changes.
            const QBrush brush = brush_;
            brush_ = Qt::NoBrush;
            drawPath(path);
            brush_ = brush;
        }
    }

    void drawPixmap(const QRectF& /*rect*/, const QPixmap& /*pixmap*/,
                    const QRectF& /*source*/) override {}  // the chart draws no pictures

    // Qt hands a line of text over in runs of one script each («доход (B)» is two): a run that
    // goes on where the last one ended, on its baseline and in its style, joins its element, so
    // that every text the painter drew is one <text>.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QFont font = item.font();
        // pixelSize is -1 for a font set in points; such a size is converted at 96 dpi, the
        // device's own resolution, so 9 points become 12 pixels.
        const double pixels =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        QString style = QStringLiteral(" font-family=\"%1\" font-size=\"%2\"")
                            .arg(Escaped(font.family()), Number(pixels));
        if (font.bold()) style += QStringLiteral(" font-weight=\"bold\"");
        if (font.italic()) style += QStringLiteral(" font-style=\"italic\"");
        style += ColorAttributes("fill", pen_.color());
        // Unlike a path's points, letters must be turned and scaled themselves, so the matrix goes
        // into the element. As part of the style string it also keeps runs under different
        // transforms apart.
        if (!transform_.isIdentity())
            style += QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
                         .arg(Number(transform_.m11()), Number(transform_.m12()),
                              Number(transform_.m21()), Number(transform_.m22()),
                              Number(transform_.dx()), Number(transform_.dy()));
        // A run at x 100 that is 40 wide ends at 140: the next one joins if it starts at 140.2 on
        // the same baseline in the same style, but not if it starts at 141.
        const bool continues = !text_.isEmpty() && style == textStyle_ &&
                               std::abs(at.y() - textAt_.y()) < 0.01 &&
                               std::abs(at.x() - textEnd_) < 0.5;
        if (!continues) {
            FlushText();
            textAt_ = at;
            textStyle_ = style;
        }
        text_ += item.text();
        // Only the end moves on with each run; `textAt_` stays at the first run's start, where the
        // element is placed.
        textEnd_ = at.x() + item.width();
    }

    bool end() override {
        // A text drawn last has no path or other text after it to flush it.
        FlushText();
        return true;
    }

    // Complete only after end() has run, so the painter must be finished before this is read.
    const QString& Body() const { return body_; }

private:
    void FlushText() {
        if (text_.isEmpty()) return;
        // The markers are filled before the style and the text are added, so a "%1" within the
        // drawn text stays as it is. Preserving spaces keeps those at the edges of joined runs.
        body_ += QStringLiteral("<text x=\"%1\" y=\"%2\"")
                     .arg(Number(textAt_.x()), Number(textAt_.y())) +
                 textStyle_ + QStringLiteral(" xml:space=\"preserve\">") + Escaped(text_) +
                 QStringLiteral("</text>\n");
        // An empty `text_` is what marks that no element is open, so the next run starts a new one
        // even if its style and place would fit.
        text_.clear();
    }

    QString Fill() const {
        if (brush_.style() == Qt::NoBrush) return QStringLiteral(" fill=\"none\"");
        return ColorAttributes("fill", brush_.color());
    }

    // The path is already mapped, so a pen that isn't cosmetic has to be scaled too, by the root
    // of the determinant: doubling both axes gives a determinant of 4 and a factor of 2, and a
    // width of 3 becomes 6. A width below 1 is raised to 1 before the scaling.
    QString Stroke() const {
        if (pen_.style() == Qt::NoPen) return QStringLiteral(" stroke=\"none\"");
        // A cosmetic pen of width 0 is one pixel wide.
        const double width =
            std::max(pen_.widthF(), 1.0) *
            (pen_.isCosmetic() ? 1.0 : std::sqrt(std::abs(transform_.determinant())));
        QString stroke = ColorAttributes("stroke", pen_.color()) +
                         QStringLiteral(" stroke-width=\"%1\"").arg(Number(width));
        if (pen_.style() != Qt::SolidLine) {
            QStringList dashes;
            // Qt counts dashes in pen widths and SVG in units of length: the pattern 4, 2 with a
            // width of 2 is written as 8 and 4.
            for (const qreal dash : pen_.dashPattern()) dashes << Number(dash * width);
            stroke += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(' ')));
        }
        return stroke;
    }

    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
    QString body_;
    // The text being gathered from its runs: where it starts and ends, its style attributes.
    QString text_;
    QPointF textAt_;
    double textEnd_ = 0;
    QString textStyle_;
};

SvgPaintDevice::SvgPaintDevice(QSize size, QString title)
    : size_(size), title_(std::move(title)), engine_(std::make_unique<SvgPaintEngine>()) {}

// Defined here because the unique_ptr needs the complete SvgPaintEngine to delete it, and that
// class exists only in this file.
SvgPaintDevice::~SvgPaintDevice() = default;

// The painter only borrows the engine; the device owns it and has to outlive the painting.
QPaintEngine* SvgPaintDevice::paintEngine() const { return engine_.get(); }

// Describes a device of 96 dpi, where one unit is one pixel. The sizes in millimetres follow from
// the same number, so a width of 960 is 254 mm; changing one value alone would make font sizes and
// lengths disagree.
int SvgPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / 96);
        case PdmNumColors:
            return 0xffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
    }
}

// Wraps the engine's elements in the SVG root and the title. To be called after painting has
// ended, since a last text may still be waiting in the engine until then.
QByteArray SvgPaintDevice::Document() const {
    const QString width = QString::number(size_.width());
    const QString height = QString::number(size_.height());
    // Both markers appear twice and each is filled in both places: 800 by 400 gives the width, the
    // height and the view box "0 0 800 400". This happens before the title and the body are added,
    // so their percent signs are left alone.
    QString document = QStringLiteral(
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                           "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
                           .arg(width, height);
    document += QStringLiteral("<title>") + Escaped(title_) + QStringLiteral("</title>\n");
    document += engine_->Body();
    document += QStringLiteral("</svg>\n");
    return document.toUtf8();
}

}  // namespace miretan
