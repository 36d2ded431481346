// SPDX-License-Identifier: GPL-3.0-or-later
// The window paints some of Qt's pieces its own faster way: Fusion's tall frames and scroll bars
// in bands (banded_style.h) and the grids' lines as fills (grid_lines.h). Each must give the
// very pixels Qt's own drawing gives, at every size and for a part repainted alone.

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "test_support.h"
#include "ui/banded_style.h"
#include "ui/built_in_picture.h"
#include "ui/cell_delegate.h"
#include "ui/grid_lines.h"
#include "ui/grid_view.h"
#include "ui/look.h"

namespace {

QImage Rendered(QWidget& widget, const QRegion& region = {}) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    widget.render(&image, QPoint(), region.isEmpty() ? QRegion(widget.rect()) : region,
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// The first pixel that differs, for the failure's message.
QString FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

#define COMPARE_PIXELS(ours, qts) \
    QVERIFY2((ours) == (qts), qPrintable(FirstDifference((ours), (qts))))

// A table view whose lines are filled, as the window's grids do it.
class FilledLinesView final : public QTableView {
public:
    FilledLinesView() { miretan::HideDrawnGridLines(*this); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        miretan::FillGridLines(*this, event->region());
    }
};

}  // namespace

class SamePixelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QStyle> fusion_{QStyleFactory::create(QStringLiteral("Fusion"))};
    miretan::BandedStyle banded_;

    // The same widget made twice, one in Fusion and one in the banded style.
    template <typename Make>
    void CompareStyles(const Make& make, QSize size) {
        std::unique_ptr<QWidget> qts(make());
        std::unique_ptr<QWidget> ours(make());
        qts->setStyle(fusion_.get());
        ours->setStyle(&banded_);
        for (QWidget* widget : {qts.get(), ours.get()}) {
            widget->resize(size);
            for (auto* child : widget->findChildren<QWidget*>()) child->setStyle(widget->style());
        }
        COMPARE_PIXELS(Rendered(*ours), Rendered(*qts));
        // A part repainted alone, its top and bottom inside the frame.
        const QRegion part(QRect(0, size.height() / 3, size.width(), size.height() / 3 + 1));
        COMPARE_PIXELS(Rendered(*ours, part), Rendered(*qts, part));
    }

private slots:
    // The window's palette and font.
    void initTestCase() {
        miretan::ApplyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void tallPiecesPaintAsFusionDoes_data() {
        QTest::addColumn<int>("height");
        for (int height : {20, 41, 58, 95, 96, 97, 135, 201, 333, 597, 640})
            QTest::newRow(qPrintable(QString::number(height))) << height;
    }
    void tallPiecesPaintAsFusionDoes() {
        QFETCH(int, height);
        CompareStyles(
            [] {
                auto* tabs = new QTabWidget;
                tabs->addTab(new QWidget, QStringLiteral("Расчет МП"));
                tabs->addTab(new QWidget, QStringLiteral("График"));
                return tabs;
            },
            QSize(1198, height));
        for (const bool titled : {true, false})
            for (const bool checkable : {false, true})
                CompareStyles(
                    [&] {
                        auto* box = new QGroupBox(titled ? QStringLiteral("МП") : QString());
                        box->setCheckable(checkable);
                        return box;
                    },
                    QSize(560, height));
        for (const int value : {0, 40, 100})
            CompareStyles(
                [&] {
                    auto* bar = new QScrollBar(Qt::Vertical);
                    bar->setRange(0, 100);
                    bar->setPageStep(value == 0 ? 1000 : 30);
                    bar->setValue(value);
                    return bar;
                },
                QSize(16, height));
    }

    // The first frame's pictures are compiled in as their pixels, made from the committed PNGs
    // at the build: they must be what Qt's PNG reader reads from those.
    void builtInPixelsAreTheirPngs_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"banner1", "banner2", "banner1_en", "banner2_en", "info", "export"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void builtInPixelsAreTheirPngs() {
        QFETCH(QString, name);
        const QImage pixels =
            miretan::ReadBuiltInPicture(QStringLiteral(":/pictures/%1.pixels").arg(name));
        const QImage png = QImage(QStringLiteral(":/committed/%1.png").arg(name));
        QVERIFY(!png.isNull());
        QCOMPARE(pixels.format(), QImage::Format_ARGB32);
        COMPARE_PIXELS(pixels, png.convertToFormat(QImage::Format_ARGB32));
    }

    // The window's grid fills its viewport only beside its cells and fills its lines; Qt's view
    // fills all of the viewport, and draws the lines.
    void stringGridPaintsAsQtsView() {
        miretan::CellTable table(9, 30, 1, 0, true);
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < 9; ++column)
                table.SetCell(column, row, std::to_string(row * 100 + column));
        table.SetColWidth(3, 1);
        table.SetColWidth(5, 90);
        table.SetRowHeight(4, 40);
        miretan::StringGrid ours(table, {});
        QTableView qts;
        qts.setModel(&ours.Model());
        qts.setItemDelegate(new miretan::CellDelegate(nullptr, std::nullopt, &qts));
        for (QHeaderView* header : {qts.horizontalHeader(), qts.verticalHeader()}) {
            header->hide();
            header->setMinimumSectionSize(1);
        }
        qts.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        qts.setHorizontalScrollBarPolicy(ours.horizontalScrollBarPolicy());
        qts.setVerticalScrollBarPolicy(ours.verticalScrollBarPolicy());
        qts.setFrameStyle(ours.frameStyle());
        for (QTableView* view : std::initializer_list<QTableView*>{&qts, &ours})
            view->resize(900, 300);
        QCoreApplication::processEvents();  // the grid lays its sections out
        for (int column = 0; column < 9; ++column)
            qts.setColumnWidth(column, ours.columnWidth(column));
        for (int row = 0; row < 30; ++row) qts.setRowHeight(row, ours.rowHeight(row));
        QCoreApplication::processEvents();  // and the view its scroll bars
        QCOMPARE(ours.viewport()->size(), qts.viewport()->size());
        const auto compare = [&](const QRegion& region) {
            COMPARE_PIXELS(Rendered(*ours.viewport(), region), Rendered(*qts.viewport(), region));
        };
        for (const int scroll : {0, 50}) {
            ours.horizontalScrollBar()->setValue(scroll);
            qts.horizontalScrollBar()->setValue(scroll);
            compare({});
            compare(QRegion(QRect(33, 17, 700, 61)));
        }
    }

    void gridLinesAreQtsLines() {
        QStandardItemModel model(30, 14);
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                model.setItem(row, column,
                              new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
        QTableView qts;
        FilledLinesView ours;
        const std::initializer_list<QTableView*> both{&qts, &ours};
        for (QTableView* view : both) {
            view->setModel(&model);
            view->resize(700, 400);
            view->horizontalHeader()->hide();
            view->verticalHeader()->hide();
            view->setColumnWidth(3, 1);
            view->setColumnWidth(5, 90);
            view->setRowHeight(4, 40);
            view->setRowHidden(6, true);
            view->setColumnHidden(8, true);
        }
        const auto compare = [&](const QRegion& region) {
            COMPARE_PIXELS(Rendered(*ours.viewport(), region), Rendered(*qts.viewport(), region));
        };
        for (const int scroll : {0, 7, 100}) {
            for (QTableView* view : both) {
                view->verticalScrollBar()->setValue(scroll);
                view->horizontalScrollBar()->setValue(scroll);
            }
            compare({});
            compare(QRegion(QRect(33, 17, 120, 61)));
            compare(QRegion(QRect(0, 0, 50, 50)) + QRegion(QRect(300, 200, 400, 200)));
        }
        for (QTableView* view : both) view->setLayoutDirection(Qt::RightToLeft);
        compare({});
        compare(QRegion(QRect(33, 17, 120, 61)));
    }
};

MIRETAN_WINDOW_TEST_MAIN(SamePixelsTest)
#include "same_pixels_test.moc"
