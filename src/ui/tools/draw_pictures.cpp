// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures into a folder (the committed ones live in src/ui/resources):
//   miretan-draw-pictures src/ui/resources
// The banners, the information icon, the export glyph and the program icon are our own
// drawings; rerun this after changing one and commit the PNGs. The program icon is drawn once
// more at each size the desktop's icon theme looks for (icons/miretan-N.png, installed).

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using Draw = std::function<void(QPainter&, QSizeF)>;

// Paints one picture of `size` pixels with `draw` and writes it into `folder`. A valid `shown`
// scales the finished picture to that size before it is written. Returns whether the file was
// written.
bool Save(const QDir& folder, const char* name, QSize size, const Draw& draw,
          QSize shown = QSize()) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this the parts that `draw` leaves bare would
    // show garbage instead of being transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, QSizeF(size));
    // The painter has to let go of the image before it is read, saved or replaced below.
    painter.end();
    if (shown.isValid()) {
        // Drawn larger and scaled down smoothly, as a picture label scales one too large for
        // its frame: read back from its PNG first, as the label would have read it.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        image = QPixmap::fromImage(QImage::fromData(bytes, "PNG"))
                    .scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .toImage();
    }
    // The format follows from the suffix of `name`. No folder is created here, so one named in
    // `name` must exist already, as main sees to for icons/.
    return image.save(folder.filePath(QLatin1String(name)));
}

// setPixelSize takes whole pixels, so a scaled size is rounded: 9 units on a banner 84 high are
// 18.9 and become 19.
QFont Font(qreal pixels, int weight, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixels));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

// A rounded banner with a gradient, a mark of rising bars and two lines of text.
void Banner(QPainter& p, QSizeF size, QColor from, QColor to, const QString& title,
            const QString& subtitle) {
    // Half a pixel in from each side: the outline is centred on the frame's edge, so on a banner
    // 40 high its one-pixel pen covers exactly the outermost pixels.
    const QRectF frame(0.5, 0.5, size.width() - 1, size.height() - 1);
    // The banner is laid out for a height of 40, and the measures below are multiples of this
    // unit: 1 at a height of 40, 2.1 at 84.
    const qreal unit = size.height() / 40.0;
    QLinearGradient fill(frame.topLeft(), frame.bottomRight());
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    p.setPen(QPen(to.darker(130), unit));
    p.setBrush(fill);
    p.drawRoundedRect(frame, 6 * unit, 6 * unit);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // The bars share this lower edge. At a height of 40 it is 31, and bars 8, 15 and 22 high begin
    // at 23, 16 and 9, the last one ending at x = 28, clear of the text at 36.
    const qreal base = size.height() - 9 * unit;
    for (int bar = 0; bar < 3; ++bar) {
        const qreal height = (8 + 7 * bar) * unit;
        p.drawRoundedRect(QRectF((9 + bar * 7) * unit, base - height, 5 * unit, height), unit,
                          unit);
    }

    p.setPen(Qt::white);
    p.setFont(Font(15 * unit, QFont::Bold));
    const qreal textLeft = 36 * unit;
    // The title takes the units from 4 to 22 and the subtitle those from 22 to 34, so the two
    // lines never share a band.
    p.drawText(QRectF(textLeft, 4 * unit, size.width() - textLeft - 4 * unit, 18 * unit),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(QColor(255, 255, 255, 220));
    p.setFont(Font(9 * unit, QFont::Normal));
    p.drawText(QRectF(textLeft, 22 * unit, size.width() - textLeft - 4 * unit, 12 * unit),
               Qt::AlignLeft | Qt::AlignVCenter, subtitle);
}

void InfoIcon(QPainter& p, QSizeF size) {
    // Coordinates are on a grid 33 wide, scaled by the width alone; the picture is meant to be
    // square.
    const qreal s = size.width() / 33.0;
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5 * s, 1.5 * s, 30 * s, 24 * s), 8 * s, 8 * s);
    QPainterPath tail;
    tail.moveTo(8 * s, 22 * s);
    tail.lineTo(7 * s, 31.5 * s);
    tail.lineTo(16 * s, 24 * s);
    tail.closeSubpath();
    // Joined into one outline, since the tail's upper corners lie inside the bubble: drawn apart,
    // the pen would run a line across where they meet.
    bubble = bubble.united(tail);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(0xd8, 0xe8, 0xfb));
    p.setPen(QPen(QColor(0x1d, 0x5f, 0xc4), 1.4 * s));
    p.setBrush(fill);
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x5f, 0xc4));
    // The dot and the stem of the letter share the middle of the grid: the stem begins at 14.6 and
    // is 3.8 wide, so its centre is 16.5 as well.
    p.drawEllipse(QPointF(16.5 * s, 7.5 * s), 2.1 * s, 2.1 * s);
    p.drawRoundedRect(QRectF(14.6 * s, 11 * s, 3.8 * s, 11 * s), 1 * s, 1 * s);
}

void ExportGlyph(QPainter& p, QSizeF size) {
    // On a grid 24 wide. At that size the page's edges at half coordinates let the one-pixel pen
    // fill whole pixels, from 4 to 5 for the edge at 4.5.
    const qreal s = size.width() / 24.0;
    QPainterPath page;
    page.moveTo(4.5 * s, 1.5 * s);
    page.lineTo(14.5 * s, 1.5 * s);
    page.lineTo(19.5 * s, 6.5 * s);
    page.lineTo(19.5 * s, 22.5 * s);
    page.lineTo(4.5 * s, 22.5 * s);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x55, 0x68), 1 * s));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0xdd, 0xe3, 0xec));
    QPainterPath fold;
    // This triangle lies along the corner cut from the page and is drawn after it, so that its own
    // outline shows on top.
    fold.moveTo(14.5 * s, 1.5 * s);
    fold.lineTo(14.5 * s, 6.5 * s);
    fold.lineTo(19.5 * s, 6.5 * s);
    fold.closeSubpath();
    p.drawPath(fold);
    // A small table of cells in green.
    const QColor green(0x1f, 0x8a, 0x4c);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawRect(QRectF(7 * s, 9 * s, 10 * s, 2.5 * s));
    p.setPen(QPen(green, 1 * s));
    // No filling from here on, or the table's frame would cover the page and the header strip in
    // green.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7 * s, 9 * s, 10 * s, 11 * s));
    for (qreal y : {13.5, 17.0}) p.drawLine(QPointF(7 * s, y * s), QPointF(17 * s, y * s));
    p.drawLine(QPointF(11 * s, 9 * s), QPointF(11 * s, 20 * s));
}

void AppIcon(QPainter& p, QSizeF size) {
    // On a grid 256 wide, so one drawing serves each icon size: at 16 pixels the scale is 0.0625
    // and the trend line of 14 becomes 0.875 pixels wide.
    const qreal s = size.width() / 256.0;
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, QColor(0x2f, 0x80, 0xd8));
    fill.setColorAt(1, QColor(0x17, 0x4a, 0x9c));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(8 * s, 8 * s, 240 * s, 240 * s), 48 * s, 48 * s);
    p.setBrush(QColor(255, 255, 255, 235));
    // The bars stand on y = 200, so heights of 60, 100 and 150 put their tops at 140, 100 and 50.
    const qreal heights[] = {60, 100, 150};
    for (int bar = 0; bar < 3; ++bar)
        p.drawRoundedRect(
            QRectF((52 + bar * 56) * s, (200 - heights[bar]) * s, 40 * s, heights[bar] * s), 8 * s,
            8 * s);
    p.setPen(QPen(QColor(0xff, 0xc8, 0x3d), 14 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath would otherwise fill the open trend line as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    QPainterPath trend;
    trend.moveTo(48 * s, 120 * s);
    trend.lineTo(104 * s, 92 * s);
    trend.lineTo(150 * s, 100 * s);
    trend.lineTo(206 * s, 46 * s);
    p.drawPath(trend);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Made before the arguments are counted, because it takes Qt's own options out of argc and
    // argv. Drawing text and using QPixmap need it too.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: miretan-draw-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QColor green(0x2e, 0xa0, 0x5c);
    const QColor teal(0x13, 0x6f, 0x7e);
    const QColor orange(0xf0, 0x8a, 0x24);
    const QColor red(0xc2, 0x45, 0x2d);
    // The chain stops at the first picture that cannot be written, and those after it are not
    // tried.
    const bool ok = Save(folder, "banner1.png", QSize(180, 40),
                         [&](QPainter& p, QSizeF s) {
                             Banner(p, s, green, teal, QStringLiteral("MIRETAN"),
                                    QStringLiteral("официальный сайт"));
                         }) &&
                    // Drawn at twice its 140 x 42 frame and scaled down, for smoother letters.
                    Save(
                        folder, "banner2.png", QSize(280, 84),
                        [&](QPainter& p, QSizeF s) {
                            Banner(p, s, orange, red, QStringLiteral("Магазин"),
                                   QStringLiteral("каталог продукции"));
                        },
                        QSize(140, 42)) &&
                    // The same banners with their words in English, for the English interface.
                    Save(folder, "banner1_en.png", QSize(180, 40),
                         [&](QPainter& p, QSizeF s) {
                             Banner(p, s, green, teal, QStringLiteral("MIRETAN"),
                                    QStringLiteral("official site"));
                         }) &&
                    Save(
                        folder, "banner2_en.png", QSize(280, 84),
                        [&](QPainter& p, QSizeF s) {
                            Banner(p, s, orange, red, QStringLiteral("Shop"),
                                   QStringLiteral("product catalogue"));
                        },
                        QSize(140, 42)) &&
                    Save(folder, "info.png", QSize(33, 33), InfoIcon) &&
                    Save(folder, "export.png", QSize(24, 24), ExportGlyph) &&
                    Save(folder, "miretan.png", QSize(256, 256), AppIcon);
    // mkpath also succeeds when the folder is already there, so a rerun works. The icons are tried
    // even if a picture above failed.
    bool iconsOk = folder.mkpath(QStringLiteral("icons"));
    for (const int pixels : {16, 32, 48, 64, 128, 256}) {
        std::string name = "icons/miretan-";
        name += std::to_string(pixels);
        name += ".png";
        iconsOk = iconsOk && Save(folder, name.c_str(), QSize(pixels, pixels), AppIcon);
    }
    if (!ok || !iconsOk) std::fprintf(stderr, "could not write the pictures\n");
    // 0 when everything was written, 1 when something was not; wrong usage has returned 2 above.
    return ok && iconsOk ? 0 : 1;
}
