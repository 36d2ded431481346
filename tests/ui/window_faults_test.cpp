// SPDX-License-Identifier: GPL-3.0-or-later
// Faults found when the windows were used as a person uses them: the outer sizes from the first
// frame on, the fixed width through size constraints and a maximise, the plan area through
// maximising and restoring, the About window's own size and place at every opening, header
// cells that must not become the current cell, the plan's header rows that stay its own over a
// scrolled body, cut header and figure texts as tooltips, every file dialog's sizes, dates and
// kinds of entries in Russian with its columns shown whole, the error box that offers a cell
// closing by Escape and by its window's close, the recovery question's time on its date's line
// and the settings page scrolling in a short window.
//
// ctest runs it under two offscreen set-ups (tests/ui/offscreen_*.json): a wide screen with a
// window frame of 2 pixels each side, and one without any frame; and the tests a window manager
// matters to under Xvfb with openbox (under_window_manager.sh).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "settings/settings_tables.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/explanation_panel.h"
#include "ui/file_dialog_locale.h"
#include "ui/grid_view.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::testing::ModalCatcher;
using miretan::testing::WindowFixture;

namespace {

class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;
    // The real file dialogs.
    using MainWindow::AskChartFileName;
    using MainWindow::AskExportFileName;
    using MainWindow::AskOpenScenarioName;
    using MainWindow::AskReportFileName;
    using MainWindow::AskRestoreRecovery;
    using MainWindow::AskSaveScenarioName;
};

// The outer rectangle of a window at its first paint.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : window_(window) { window.installEventFilter(this); }
    QRect Outer() const { return outer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && outer_.isNull())
            outer_ = window_.frameGeometry();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QRect outer_;
};

QRect Available(const QWidget& window) { return window.screen()->availableGeometry(); }

// The height of a grid's header rows.
int HeaderHeight(const miretan::StringGrid& grid) {
    int height = 0;
    for (int row = 0; row < grid.Model().Table().FixedRows(); ++row) height += grid.rowHeight(row);
    return height;
}

// What the top of a grid's viewport shows, where its header rows stand.
QImage HeaderPicture(miretan::StringGrid& grid) {
    const QRect area = grid.viewport()->geometry();
    return grid.grab(QRect(area.topLeft(), QSize(area.width(), HeaderHeight(grid)))).toImage();
}

// What is wrong with a grid's header rows over its scrolled body: empty when they show the
// table's header rows unscrolled, hold neither the current cell nor the focus, and leave the
// current cell in sight below them.
QString HeaderRowsFault(miretan::StringGrid& grid, const QImage& unscrolled) {
    const int height = HeaderHeight(grid);
    const int fixed = grid.Model().Table().FixedRows();
    for (const QTableView* rows : grid.findChildren<QTableView*>()) {
        if (!rows->isVisible()) continue;
        if (rows->verticalScrollBar()->value() != 0 || rows->rowAt(0) != 0 ||
            rows->rowAt(height - 1) != fixed - 1)
            return QStringLiteral("the header rows show row %1").arg(rows->rowAt(0));
        if (rows->height() != height) return QStringLiteral("header rows %1 high").arg(height);
        if (rows->currentIndex().isValid()) return QStringLiteral("a current cell in the header");
        if (rows->hasFocus()) return QStringLiteral("the header rows have the focus");
    }
    if (HeaderPicture(grid) != unscrolled) return QStringLiteral("the header rows look different");
    const QModelIndex current = grid.currentIndex();
    if (current.isValid() && grid.verticalScrollBar()->value() > 0 &&
        grid.visualRect(current).top() < height)
        return QStringLiteral("row %1 is under the header rows").arg(current.row());
    return {};
}

// The plan's row whose label is `label`.
int PlanRow(const miretan::StringGrid& grid, const QString& label) {
    const miretan::CellTable& table = grid.Model().Table();
    for (int row = 0; row < table.RowCount(); ++row)
        if (QString::fromStdString(table.GetCell(0, row)) == label) return row;
    return -1;
}

// The entries of a list or of a detail view's columns (under `parent`) whose text is wider than
// its cell, and the headers wider than their sections, measured with the view's font.
QStringList Cut(const QAbstractItemView& view, const QModelIndex& parent) {
    const QFontMetrics metrics(view.font());
    const int room = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QAbstractItemModel& model = *view.model();
    const int columns = std::min(model.columnCount(parent), 4);
    QStringList cut;
    // A detail view's name column takes what the others leave; a list's entry has its icon.
    const int first = columns > 1 ? 1 : 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        for (int column = first; column < columns; ++column) {
            const QModelIndex entry = model.index(row, column, parent);
            const QString text = entry.data().toString();
            QRect cell = view.visualRect(entry).intersected(view.viewport()->rect());
            if (column == 0) {  // the icon and its margins come first
                const int icon = view.iconSize().isValid()
                                     ? view.iconSize().width()
                                     : view.style()->pixelMetric(QStyle::PM_ListViewIconSize);
                cell.setLeft(cell.left() + icon + room);
            }
            const int needed = metrics.horizontalAdvance(text) + room;
            if (needed > cell.width())
                cut << QStringLiteral("%1 (%2 px in %3)").arg(text).arg(needed).arg(cell.width());
        }
    if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
        const QHeaderView& header = *tree->header();
        const QFontMetrics headerMetrics(header.font());
        for (int column = 1; column < columns; ++column) {
            const QString text = model.headerData(column, Qt::Horizontal).toString();
            const int needed = headerMetrics.horizontalAdvance(text) +
                               2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
            if (needed > header.sectionSize(column))
                cut << QStringLiteral("header %1 (%2 px in %3)")
                           .arg(text)
                           .arg(needed)
                           .arg(header.sectionSize(column));
        }
    }
    return cut;
}

}  // namespace

class WindowFaultsTest : public QObject, WindowFixture<TestMainWindow> {
    Q_OBJECT

    miretan::StringGrid* Grid(const QString& name) {
        return FindSetting<miretan::StringGrid>(qPrintable(name));
    }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        miretan::UseRussian(*qApp);
    }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void outerSizeHoldsFromTheFirstFrame() {
        FirstFrame main(*window_);
        Show(*window_);
        QTRY_VERIFY(!main.Outer().isNull());
        QCOMPARE(main.Outer().size(), QSize(1202, 624));
        QCOMPARE(window_->frameGeometry().size(), QSize(1202, 624));
        QCOMPARE(main.Outer().center(), Available(*window_).center());

        FirstFrame about(*about_);
        Show(*about_);
        QTRY_VERIFY(!about.Outer().isNull());
        QCOMPARE(about.Outer().size(), QSize(314, 266));
    }

    void widthIsFixedThroughSizeConstraints_data() {
        QTest::addColumn<QSize>("asked");
        QTest::newRow("wider and taller") << QSize(1600, 700);
        QTest::newRow("narrower and shorter") << QSize(800, 400);
    }
    void widthIsFixedThroughSizeConstraints() {
        QFETCH(QSize, asked);
        Show(*window_);
        // The window manager is told: only the height can change.
        QCOMPARE(window_->minimumWidth(), window_->width());
        QCOMPARE(window_->maximumWidth(), window_->width());
        QCOMPARE(window_->maximumHeight(), QWIDGETSIZE_MAX);
        window_->resize(asked);
        QTRY_COMPARE(window_->frameGeometry().width(), 1202);
        QCOMPARE(window_->height(), asked.height());
        QCOMPARE(Find<QWidget>("GroupBox4")->height(), window_->frameGeometry().height() - 130);
    }

    // The width held is the client's of the normal frame (1202 outside it). Maximised, the client
    // keeps that width and the outer width is the client's with the frame drawn then: 1202 where
    // the borders stay, 1200 under openbox, which drops its 1-pixel side borders.
    void maximisingKeepsTheWidthAndTheWindowOnTheScreen() {
        Show(*window_);
        QTRY_COMPARE(window_->frameGeometry().width(), 1202);
        const int client = window_->width();
        window_->showMaximized();
        const QRect area = Available(*window_);
        const auto sides = [this] {
            const QMargins frame = window_->windowHandle()->frameMargins();
            return frame.left() + frame.right();
        };
        // The whole height of the screen, at the fixed width. The platform window's frame is
        // read: the widget's own copy of the frame margins is brought up to date only by a later
        // event, which a loaded machine may deliver after the check has given up.
        const auto outer = [this] { return window_->windowHandle()->frameGeometry(); };
        QTRY_COMPARE(outer().size(), QSize(client + sides(), area.height()));
        QTest::qWait(20);  // what else the window manager sends
        QCOMPARE(window_->width(), client);
        QVERIFY(outer().width() <= 1202);
        QVERIFY2(area.contains(outer()), "the whole window on the screen");
        QCOMPARE(Find<QWidget>("GroupBox4")->height(), area.height() - 130);
    }

    // Under a window manager (ctest runs this one under openbox too) each maximise and restore
    // comes with a new frame, whose margins Qt learns after the resize.
    void maximisedPlanAreaFollowsTheOuterHeight() {
        Show(*window_);
        const QRect area = Available(*window_);
        auto* box = Find<QWidget>("GroupBox4");
        auto* grid = Find<QWidget>("StringGrid4");
        for (int turn = 0; turn < 6; ++turn) {
            window_->showMaximized();
            QTRY_VERIFY(window_->isMaximized() ||
                        window_->frameGeometry().height() == area.height());
            QTRY_COMPARE(window_->windowHandle()->frameGeometry().height(), area.height());
            QTest::qWait(20);  // what else the window manager sends
            QCOMPARE(box->height(), area.height() - 130);
            QCOMPARE(grid->height(), area.height() - 160);
            // Back to its own height (where the window manager keeps the maximised state).
            window_->showNormal();
            QTRY_VERIFY(!window_->isMaximized());
            QTest::qWait(20);
            const int outer = window_->windowHandle()->frameGeometry().height();
            QCOMPARE(box->height(), outer - 130);
            QCOMPARE(grid->height(), outer - 160);
        }
    }

    // Each opening is framed anew by the window manager.
    void aboutWindowIsCentredAtEveryOpening() {
        Show(*window_);
        const QPoint centre = Available(*about_).center();
        for (int opening = 1; opening <= 12; ++opening) {
            Show(*about_);
            QTRY_COMPARE(about_->windowHandle()->frameGeometry().size(), QSize(314, 266));
            QTest::qWait(50);  // a late move of the window manager's would show by now
            QVERIFY2(about_->windowHandle()->frameGeometry().center() == centre,
                     qPrintable(QStringLiteral("opening %1 at %2,%3")
                                    .arg(opening)
                                    .arg(about_->windowHandle()->frameGeometry().x())
                                    .arg(about_->windowHandle()->frameGeometry().y())));
            about_->hide();
        }
    }

    void aboutWindowKeepsItsSizeCentredAtEveryOpening() {
        QVERIFY(!(about_->windowFlags() & Qt::WindowMaximizeButtonHint));
        Show(*about_);
        QCOMPARE(about_->minimumSize(), about_->maximumSize());  // nothing to maximise
        about_->move(10, 10);
        about_->showMaximized();  // as a window manager may do all the same
        QCoreApplication::processEvents();
        about_->hide();
        Show(*about_);
        QTRY_COMPARE(about_->frameGeometry().size(), QSize(314, 266));
        QVERIFY(!(about_->windowState() & Qt::WindowMaximized));
        QCOMPARE(about_->frameGeometry().center(), Available(*about_).center());

        window_->showMaximized();  // the main window maximised first changes nothing
        about_->hide();
        Show(*about_);
        QCOMPARE(about_->frameGeometry().size(), QSize(314, 266));
        QCOMPARE(about_->frameGeometry().center(), Available(*about_).center());
    }

    void headerCellNeverBecomesTheCurrentCell_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QPoint>("header");  // column, row of a header cell
        QTest::newRow("volume discount, header row")
            << QStringLiteral("StringGrid2") << QPoint(1, 0);
        QTest::newRow("premium, header row") << QStringLiteral("StringGrid3") << QPoint(4, 0);
        QTest::newRow("leader bonus, header column")
            << QStringLiteral("StringGrid5") << QPoint(0, 3);
        QTest::newRow("leader bonus, corner") << QStringLiteral("StringGrid5") << QPoint(0, 0);
        QTest::newRow("plan, header row") << QStringLiteral("StringGrid4") << QPoint(2, 0);
    }
    void headerCellNeverBecomesTheCurrentCell() {
        QFETCH(QString, grid);
        QFETCH(QPoint, header);
        Show(*window_);
        if (grid != QStringLiteral("StringGrid4"))
            Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        miretan::StringGrid* view = Grid(grid);
        const QAbstractItemModel& model = *view->model();
        const QModelIndex fixed = model.index(header.y(), header.x());
        QVERIFY(fixed.data(miretan::CellTableModel::FixedCellRole).toBool());

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(fixed).center());
        QVERIFY(view->currentIndex() != fixed);
        view->setCurrentIndex(fixed);
        QVERIFY(view->currentIndex() != fixed);

        // The keys move within the other cells: from the first of them, nowhere further.
        const miretan::CellTable& table = view->Model().Table();
        const QModelIndex first = model.index(table.FixedRows(), table.FixedCols());
        view->setFocus();
        view->setCurrentIndex(first);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp}) {
            QTest::keyClick(view, key);
            QCOMPARE(view->currentIndex(), first);
        }
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view->currentIndex(), first);
    }

    void tabIntoAGridLandsOnItsFirstEditableCell_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QPoint>("first");  // column, row
        QTest::newRow("volume discount")
            << QStringLiteral("StringGrid1") << QStringLiteral("StringGrid2") << QPoint(0, 1);
        QTest::newRow("leader bonus")
            << QStringLiteral("BitBtn1") << QStringLiteral("StringGrid5") << QPoint(1, 1);
    }
    void tabIntoAGridLandsOnItsFirstEditableCell() {
        QFETCH(QString, from);
        QFETCH(QString, grid);
        QFETCH(QPoint, first);
        Show(*window_);
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        miretan::StringGrid* view = Grid(grid);
        QWidget* before = Find<QWidget>(qPrintable(from));
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        const QModelIndex landed = view->currentIndex();
        QCOMPARE(QPoint(landed.column(), landed.row()), first);
        QVERIFY(landed.flags() & Qt::ItemIsEditable);

        // What is typed there reaches that cell.
        QTest::keyClick(view, Qt::Key_7);
        auto* editor = view->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(landed.data().toString(), QStringLiteral("7"));
    }

    void cutHeaderTextShowsWholeAsATooltip_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");  // the column narrowed to this, or 0
        QTest::addColumn<bool>("cut");
        QTest::newRow("depth premium, 3rd line, in a row grown to its lines")
            << QStringLiteral("StringGrid3")
            << QStringLiteral("Премия за глубину структуры в % 3 линия") << 0 << false;
        QTest::newRow("a word wider than its narrowed column")
            << QStringLiteral("StringGrid3") << QStringLiteral("Обемная скидка, %") << 25 << true;
        QTest::newRow("plan row label that fits")
            << QStringLiteral("StringGrid4") << QStringLiteral("Мотивация") << 0 << false;
    }
    void cutHeaderTextShowsWholeAsATooltip() {
        QFETCH(QString, grid);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, cut);
        Show(*window_);
        if (grid != QStringLiteral("StringGrid4"))
            Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        else
            Find<QPushButton>("BitBtn3")->click();
        miretan::StringGrid* view = Grid(grid);
        const QAbstractItemModel& model = *view->model();
        const QModelIndexList found =
            model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        QModelIndex cell = found.value(0);
        if (!cell.isValid()) {  // a header row: search along it
            for (int column = 0; column < model.columnCount() && !cell.isValid(); ++column)
                if (model.index(0, column).data().toString() == text) cell = model.index(0, column);
        }
        QVERIFY(cell.isValid());
        if (width > 0) window_->Settings().PremiumTable.SetColWidth(cell.column(), width);
        QCOMPARE(view->columnWidth(cell.column()),
                 width > 0 ? width : view->Model().Table().ColWidth(cell.column()));
        // The header row is never lower than the table's 45 pixels, and grows to its lines.
        if (grid == QStringLiteral("StringGrid3")) QVERIFY(view->rowHeight(cell.row()) >= 45);

        QToolTip::hideText();
        const QPoint at = view->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        if (cut) {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), text);
        } else {
            QVERIFY(!QToolTip::isVisible() || QToolTip::text() != text);
        }
        QToolTip::hideText();
    }

    // The plan grid after a run at depth 12 over 12 months, with the focus in it.
    miretan::StringGrid* CalculatedPlan() {
        Show(*window_);
        Find<QComboBox>("ComboBox2")->setCurrentIndex(miretan::kMaxDepth - 1);
        Find<QComboBox>("ComboBox3")->setCurrentIndex(miretan::kMaxMonths - 1);
        {  // a run that stops shows its message, closed here: the table keeps its figures
            ModalCatcher catcher([](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (box) box->done(QMessageBox::Ok);
                return box != nullptr;
            });
            Click("BitBtn3");
        }
        auto* grid = Find<miretan::StringGrid>("StringGrid4");
        grid->setFocus(Qt::OtherFocusReason);
        return grid;
    }
    void ClickCell(miretan::StringGrid& grid, int row, int column) {
        const QModelIndex cell = grid.model()->index(row, column);
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    }

    void headerRowsStayTheTablesOwnOverAScrolledBody_data() {
        QTest::addColumn<QString>("keys");  // pressed one after another, each checked
        QTest::newRow("down to the last row, up again") << QStringLiteral("D30 U30");
        QTest::newRow("pages down and up") << QStringLiteral("N3 P3 N1");
        QTest::newRow("out of the grid and back") << QStringLiteral("D20 T1 B1 U5 T1 B1 U10");
        QTest::newRow("to the end and home") << QStringLiteral("E1 H1 E1");
    }
    void headerRowsStayTheTablesOwnOverAScrolledBody() {
        QFETCH(QString, keys);
        miretan::StringGrid* grid = CalculatedPlan();
        const QImage unscrolled = HeaderPicture(*grid);
        // The last figure, clicked: the explanation opens under the grid and the body scrolls.
        const int last = grid->model()->rowCount() - 1;
        ClickCell(*grid, last, grid->model()->columnCount() - 1);
        QVERIFY(Find<miretan::ExplanationPanel>("ExplanationPanel")->isVisible());
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        QCOMPARE(HeaderRowsFault(*grid, unscrolled), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        // A click on a header cell over the scrolled body changes nothing.
        const QModelIndex clicked = grid->currentIndex();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          QPoint(grid->columnViewportPosition(3) + 4, HeaderHeight(*grid) / 2));
        QCOMPARE(grid->currentIndex(), clicked);
        for (const QString& press : keys.split(QLatin1Char(' '))) {
            const QChar key = press.at(0);
            for (int time = 0; time < press.mid(1).toInt(); ++time) {
                QWidget* focused = QApplication::focusWidget();
                if (key == QLatin1Char('D')) QTest::keyClick(focused, Qt::Key_Down);
                if (key == QLatin1Char('U')) QTest::keyClick(focused, Qt::Key_Up);
                if (key == QLatin1Char('N')) QTest::keyClick(focused, Qt::Key_PageDown);
                if (key == QLatin1Char('P')) QTest::keyClick(focused, Qt::Key_PageUp);
                if (key == QLatin1Char('E'))
                    QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
                if (key == QLatin1Char('H'))
                    QTest::keyClick(focused, Qt::Key_Home, Qt::ControlModifier);
                if (key == QLatin1Char('T')) QTest::keyClick(focused, Qt::Key_Tab);
                if (key == QLatin1Char('B')) QTest::keyClick(focused, Qt::Key_Backtab);
                QCOMPARE(HeaderRowsFault(*grid, unscrolled), QString());
            }
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        // Hidden, scrolled to the top and run again, the grid shows its header rows still.
        QTest::mouseClick(Find<miretan::ExplanationPanel>("ExplanationPanel")->HideButton(),
                          Qt::LeftButton);
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(HeaderRowsFault(*grid, unscrolled), QString());
        Click("BitBtn3");
        QCOMPARE(HeaderRowsFault(*grid, unscrolled), QString());
        ClickCell(*grid, last, 1);
        QCOMPARE(HeaderRowsFault(*grid, unscrolled), QString());
    }

    void tabIntoThePlanMarksItsFirstFigure() {
        miretan::StringGrid* grid = CalculatedPlan();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QWidget* button = Find<QWidget>("BitBtn3");
        button->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(button, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
        // The current cell is marked: it looks different with the focus elsewhere.
        const QRect cell = grid->visualRect(grid->currentIndex());
        const QImage marked = grid->viewport()->grab(cell).toImage();
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        QVERIFY(grid->viewport()->grab(cell).toImage() != marked);
    }

    void focusedPlanKeepsACurrentCellThroughARun() {
        miretan::StringGrid* grid = CalculatedPlan();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        ClickCell(*grid, 5, 3);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        // «Расчитать МП» by its mnemonic: the focus stays in the grid, whose table is laid out
        // anew.
        const QSignalSpy laidOut(grid->model(), &QAbstractItemModel::modelReset);
        const QKeyCombination mnemonic =
            QKeySequence::mnemonic(Find<QPushButton>("BitBtn3")->text())[0];
        QTest::sendKeyEvent(QTest::Click, grid, mnemonic.key(),
                            QString(QChar(static_cast<char16_t>(mnemonic.key()))).toLower(),
                            mnemonic.keyboardModifiers());
        QTRY_VERIFY(laidOut.count() > 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
    }

    void cutFigureShowsWholeAsATooltip_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("cut");
        QTest::newRow("income, 12th month, cut")
            << QStringLiteral("Общий доход лидера") << 12 << true;
        QTest::newRow("registrations, 1st month, whole")
            << QStringLiteral("Личные регистрации") << 1 << false;
    }
    void cutFigureShowsWholeAsATooltip() {
        QFETCH(QString, row);
        QFETCH(int, month);
        QFETCH(bool, cut);
        miretan::StringGrid* grid = CalculatedPlan();
        const QModelIndex cell = grid->model()->index(PlanRow(*grid, row), month);
        QVERIFY(cell.isValid());
        const QString text = cell.data().toString();
        QVERIFY(!text.isEmpty());
        // Which figures the plan's column widths cut depends on the system's font (the largest
        // of a plan with 7 registrations a month are cut on Linux, none under wine), so the cut
        // one is made so by its column, as a narrower column or a longer figure would.
        const QFontMetrics metrics(grid->font());
        if (cut) grid->setColumnWidth(month, metrics.horizontalAdvance(text) / 2);
        QCOMPARE(metrics.horizontalAdvance(text) > grid->columnWidth(month), cut);

        QToolTip::hideText();
        grid->scrollTo(cell);
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseMove(grid->viewport(), at + QPoint(0, 1));
        QTest::mouseMove(grid->viewport(), at);  // and rests there
        if (!cut) {
            QTest::qWait(1500);
            QVERIFY(!QToolTip::isVisible() || QToolTip::text() != text);
            return;
        }
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);
        QTest::qWait(3000);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);
        QToolTip::hideText();
    }

    void everyFileDialogSpeaksRussianAndShowsItsColumnsWhole_data() {
        QTest::addColumn<int>("dialog");    // which of the window's file dialogs
        QTest::addColumn<QString>("file");  // a file of the kind the dialog offers
        QTest::addColumn<QString>("type");  // its kind, as the file list names it
        const QString plan = QStringLiteral("План МП Miretan");
        QTest::newRow("open a plan") << 0 << QStringLiteral("план.mpplan") << plan;
        QTest::newRow("save a plan as") << 1 << QStringLiteral("план.mpplan") << plan;
        QTest::newRow("export") << 2 << QStringLiteral("старый.xlsx")
                                << QStringLiteral("Файл XLSX");
        QTest::newRow("chart") << 3 << QStringLiteral("график.png") << QStringLiteral("Файл PNG");
        QTest::newRow("report") << 4 << QStringLiteral("отчёт.pdf") << QStringLiteral("Файл PDF");
    }
    void everyFileDialogSpeaksRussianAndShowsItsColumnsWhole() {
        QFETCH(int, dialog);
        QFETCH(QString, file);
        QFETCH(QString, type);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Папка")));
        const QString path = folder.filePath(file);
        {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(QByteArray(3523, 'x'));
            QVERIFY(written.flush());
            QVERIFY(written.setFileTime(QDateTime(QDate(2026, 12, 18), QTime(20, 41, 13)),
                                        QFileDevice::FileModificationTime));
        }

        QString date;
        QString size;
        QString fileType;
        QString folderType;
        QString driveType;
        QStringList cut;  // what does not show whole
        ModalCatcher catcher([&](QWidget& modal) {
            auto* box = qobject_cast<QFileDialog*>(&modal);
            if (!box) return false;
            box->setDirectory(folder.path());
            QAbstractProxyModel* proxy = box->proxyModel();
            auto* files = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
            auto* list = box->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* places = box->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            QModelIndex name;
            for (int wait = 0; files && wait < 500 &&
                               (date.isEmpty() || fileType.isEmpty() || folderType.isEmpty());
                 ++wait) {
                QTest::qWait(10);
                name = proxy->mapFromSource(files->index(path));
                if (!name.isValid()) continue;
                date = name.siblingAtColumn(3).data().toString();
                size = name.siblingAtColumn(1).data().toString();
                fileType = name.siblingAtColumn(2).data().toString();
                folderType =
                    proxy->mapFromSource(files->index(folder.filePath(QStringLiteral("Папка"))))
                        .siblingAtColumn(2)
                        .data()
                        .toString();
            }
            // What the list of drives («Компьютер») says of one.
            if (box->iconProvider())
                driveType = box->iconProvider()->type(QFileInfo(QDir::rootPath()));
            QTest::qWait(50);  // the columns follow the texts that came in
            if (list && name.isValid()) cut << Cut(*list, name.parent());
            if (places) cut << Cut(*places, QModelIndex());
            box->reject();
            return true;
        });
        QString answer;
        switch (dialog) {
            case 0:
                answer = window_->AskOpenScenarioName();
                break;
            case 1:
                answer = window_->AskSaveScenarioName();
                break;
            case 2:
                answer = window_->AskExportFileName();
                break;
            case 3:
                answer = window_->AskChartFileName();
                break;
            default:
                answer = window_->AskReportFileName();
                break;
        }
        QVERIFY(answer.isEmpty());
        QVERIFY(catcher.Caught());
        QCOMPARE(date, QStringLiteral("18.12.2026 20:41"));
        QCOMPARE(size, QStringLiteral("3,44 КБ"));
        QCOMPARE(fileType, type);
        QCOMPARE(folderType, QStringLiteral("Папка"));
        QCOMPARE(driveType, QStringLiteral("Диск"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The error box that offers «Показать ячейку» closes by Escape and by the window's close as
    // by OK, and stays on the page it was opened over.
    void errorBoxOfferingTheCellClosesAsOk_data() {
        QTest::addColumn<bool>("escape");  // else the window's close, as its title bar's ×
        QTest::newRow("Escape") << true;
        QTest::newRow("close") << false;
    }
    void errorBoxOfferingTheCellClosesAsOk() {
        QFETCH(bool, escape);
        Show(*window_);
        window_->Settings().BaseValuesTable.SetCell(miretan::kValueColumn,
                                                    miretan::kMonthlyPersonalTurnoverRow, "x");
        bool offered = false;
        bool closed = false;
        {
            ModalCatcher catcher([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box) return false;
                offered = box->findChild<QPushButton*>(QStringLiteral("ErrorBoxActionButton"));
                if (escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->windowHandle()->close();
                closed = !box->isVisible();
                if (!closed) box->button(QMessageBox::Ok)->click();  // the test goes on
                return true;
            });
            Click("BitBtn3");
            QVERIFY(catcher.Caught());
        }
        QVERIFY(offered);
        QVERIFY(closed);
        QCOMPARE(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet1"));
    }

    // The question about a recovery file shows the time of the change on one line with its date.
    void recoveryQuestionKeepsTheChangeOnOneLine() {
        Show(*window_);
        QString line;
        int needed = 0;
        int room = 0;
        ModalCatcher catcher([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box || !QTest::qWaitForWindowExposed(box)) return false;
            if (auto* words =
                    box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
                line = words->text().section(QLatin1Char('\n'), 0, 0);
                needed = QFontMetrics(words->font()).horizontalAdvance(line);
                room = words->contentsRect().width();
            }
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::RejectRole)  // «Не восстанавливать»
                    QTest::mouseClick(button, Qt::LeftButton);
            return true;
        });
        QVERIFY(!window_->AskRestoreRecovery(QDateTime(QDate(2026, 12, 19), QTime(18, 59, 35)),
                                             QString()));
        QVERIFY(catcher.Caught());
        QCOMPARE(QString(line).replace(QChar::Nbsp, QLatin1Char(' ')),
                 QStringLiteral("Последнее изменение: 19.12.2026 18:59:35"));
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 px in %2").arg(needed).arg(room)));
    }

    // In a window as short as it may be, the settings page scrolls: Tab reaches each control
    // below the fold and brings it into sight, where it stands as in a tall window.
    void settingsPageScrollsInAShortWindow() {
        Show(*window_);
        auto* page = Find<QWidget>("TabSheet2");
        Find<QTabWidget>("PageControl1")->setCurrentWidget(page);
        window_->SettingsControls();
        auto* area = window_->findChild<QScrollArea*>(QStringLiteral("SettingsScroll"));
        QVERIFY(area);
        QTRY_COMPARE(area->geometry(), page->rect());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        const QStringList names = {
            QStringLiteral("StringGrid3"),    QStringLiteral("BitBtn1"),
            QStringLiteral("OpenPlanButton"), QStringLiteral("SavePlanButton"),
            QStringLiteral("GoalSeekButton"), QStringLiteral("LanguageBox")};
        QHash<QString, QRect> tall;  // each control's place on the page in the default window
        for (const QString& name : names) {
            auto* control = FindSetting<QWidget>(qPrintable(name));
            tall[name] = QRect(control->mapTo(page, QPoint(0, 0)), control->size());
            QVERIFY2(page->rect().contains(tall[name]), qPrintable(name));
        }
        window_->resize(window_->width(), window_->minimumHeight());
        QTRY_COMPARE(window_->height(), 300);
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        const QRect shown(area->viewport()->mapTo(page, QPoint(0, 0)), area->viewport()->size());
        FindSetting<QWidget>("StringGrid1")->setFocus(Qt::TabFocusReason);
        for (const QString& name : names) {
            auto* control = FindSetting<QWidget>(qPrintable(name));
            for (int step = 0; step < 40 && QApplication::focusWidget() != control; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control);
            const QRect at(control->mapTo(page, QPoint(0, 0)), control->size());
            QVERIFY2(at.top() >= shown.top() && at.bottom() <= shown.bottom(),
                     qPrintable(QStringLiteral("%1 at %2..%3 in %4..%5")
                                    .arg(name)
                                    .arg(at.top())
                                    .arg(at.bottom())
                                    .arg(shown.top())
                                    .arg(shown.bottom())));
            // Where it stands on the scrolled content is where it stood on the page.
            const QRect onContent(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
            QCOMPARE(onContent, tall[name]);
        }
    }

    void sizesAreWrittenInRussianUnits_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("no bytes") << qint64(0) << QStringLiteral("0 байт");
        QTest::newRow("below a kilobyte") << qint64(1023) << QStringLiteral("1023 байт");
        QTest::newRow("a kilobyte") << qint64(1024) << QStringLiteral("1,00 КБ");
        QTest::newRow("rounds into the next unit")
            << qint64(1024 * 1024 - 1) << QStringLiteral("1,00 МБ");
        QTest::newRow("just below a megabyte")
            << qint64(1024 * 1023 + 1000) << QStringLiteral("1023,98 КБ");
        QTest::newRow("gigabytes") << (qint64(5) << 30) << QStringLiteral("5,00 ГБ");
        QTest::newRow("beyond the last unit")
            << (qint64(2048) << 40) << QStringLiteral("2048,00 ТБ");
    }
    void sizesAreWrittenInRussianUnits() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(
            miretan::FileListInLocale::SizeText(QLocale(QLocale::Russian, QLocale::Russia), bytes),
            text);
    }
};

MIRETAN_WINDOW_TEST_MAIN(WindowFaultsTest)
#include "window_faults_test.moc"
