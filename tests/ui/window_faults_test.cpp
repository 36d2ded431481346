// SPDX-License-Identifier: GPL-3.0-or-later
// Faults found when the windows were used as a person uses them: the outer sizes from the first
// frame on, the fixed width through size constraints and a maximise, the About window's own size
// at every opening, header cells that must not become the current cell, cut header texts as
// tooltips, and the save dialog's dates in Russian.
//
// ctest runs it under two offscreen set-ups (tests/ui/offscreen_*.json): a wide screen with a
// window frame of 2 pixels each side, and one without any frame.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <memory>

#include "test_support.h"
#include "ui/about_window.h"
#include "ui/file_dialog_locale.h"
#include "ui/grid_view.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::testing::ModalCatcher;

namespace {

class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::AskExportFileName;  // the real dialog
    using MainWindow::MainWindow;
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

}  // namespace

class WindowFaultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<miretan::AboutWindow> about_;
    std::unique_ptr<TestMainWindow> window_;

    template <typename T>
    T* Find(const char* name) const {
        T* found = window_->findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    void Show(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    miretan::StringGrid* Grid(const QString& name) {
        window_->SettingsControls();
        return Find<miretan::StringGrid>(qPrintable(name));
    }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        miretan::UseRussian(*qApp);
    }
    void init() {
        about_ = std::make_unique<miretan::AboutWindow>();
        window_ = std::make_unique<TestMainWindow>(*about_);
    }
    void cleanup() {
        window_.reset();
        about_.reset();
    }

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

    void maximisingKeepsTheWidthAndTheWindowOnTheScreen() {
        Show(*window_);
        window_->showMaximized();
        const QRect area = Available(*window_);
        // The whole height of the screen, at the fixed width.
        QTRY_COMPARE(window_->frameGeometry().size(), QSize(1202, area.height()));
        QVERIFY2(area.contains(window_->frameGeometry()), "the whole window on the screen");
        QCOMPARE(Find<QWidget>("GroupBox4")->height(), area.height() - 130);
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
        QTest::addColumn<bool>("cut");
        QTest::newRow("depth premium, 3rd line, in its 45-pixel row")
            << QStringLiteral("StringGrid3")
            << QStringLiteral("Премия за глубину структуры в % 3 линия") << true;
        QTest::newRow("plan row label that fits")
            << QStringLiteral("StringGrid4") << QStringLiteral("Мотивация") << false;
    }
    void cutHeaderTextShowsWholeAsATooltip() {
        QFETCH(QString, grid);
        QFETCH(QString, text);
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
        if (grid == QStringLiteral("StringGrid3")) QCOMPARE(view->rowHeight(cell.row()), 45);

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

    void saveDialogShowsItsDatesInRussian() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("старый.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1536, 'x'));
        QVERIFY(file.flush());
        const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();

        QString date;
        QString size;
        ModalCatcher catcher([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (!dialog) return false;
            dialog->setDirectory(folder.path());
            auto* files = qobject_cast<QFileSystemModel*>(
                dialog->proxyModel() ? dialog->proxyModel()->sourceModel() : nullptr);
            QAbstractProxyModel* proxy = dialog->proxyModel();
            for (int wait = 0; files && wait < 500 && date.isEmpty(); ++wait) {
                QTest::qWait(10);
                const QModelIndex name = files->index(path);
                if (!name.isValid()) continue;
                date = proxy->mapFromSource(name.siblingAtColumn(3)).data().toString();
                size = proxy->mapFromSource(name.siblingAtColumn(1)).data().toString();
            }
            dialog->reject();
            return true;
        });
        QVERIFY(window_->AskExportFileName().isEmpty());
        QVERIFY(catcher.Caught());
        QCOMPARE(date, QStringLiteral("05.03.2024 14:07"));
        QCOMPARE(size, QStringLiteral("1,50 KiB"));
    }
};

QTEST_MAIN(WindowFaultsTest)
#include "window_faults_test.moc"
