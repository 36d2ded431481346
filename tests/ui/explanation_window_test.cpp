// SPDX-License-Identifier: GPL-3.0-or-later
// «Как посчитано?» in the window, driven with the mouse and the keyboard: a click on a plan
// figure opens the explanation under the grid, Enter and F1 explain the current cell, the open
// panel follows the current cell as the keys move it, the grid's context menu offers it; an
// operand's link selects its cell in the plan grid or on the settings page; after a stopped run the
// error box's «Показать ячейку» opens the cell with the bad text; the report dialog offers the
// appendix «Как посчитано»; and the window keeps its width with the panel open.

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calc/plan_layout.h"
#include "read_back.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/explanation_panel.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/widget_helpers.h"

using miretan::testing::ModalCatcher;

class ExplanationWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<miretan::AboutWindow> about_;
    std::unique_ptr<miretan::MainWindow> window_;

    template <typename T>
    T* Find(const char* name) const {
        T* found = window_->findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    miretan::StringGrid* PlanGrid() const { return Find<miretan::StringGrid>("StringGrid4"); }
    miretan::ExplanationPanel* Panel() const {
        return Find<miretan::ExplanationPanel>("ExplanationPanel");
    }
    void Calculate() {
        QTest::mouseClick(Find<QWidget>("BitBtn3"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QPoint CellCentre(miretan::StringGrid& grid, int row, int column) const {
        const QModelIndex index = grid.model()->index(row, column);
        grid.scrollTo(index);
        return grid.visualRect(index).center();
    }
    void ClickCell(int row, int column) {
        QTest::mouseClick(PlanGrid()->viewport(), Qt::LeftButton, {},
                          CellCentre(*PlanGrid(), row, column));
    }
    QString Formula() const { return Panel()->Formula()->text(); }

private slots:
    void initTestCase() { miretan::ApplyLook(*qApp); }

    void init() {
        about_ = std::make_unique<miretan::AboutWindow>();
        window_ = std::make_unique<miretan::MainWindow>(*about_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        about_.reset();
    }

    void clickOnAFigureShowsItsExplanation() {
        QVERIFY(Panel()->isHidden());
        Calculate();
        ClickCell(miretan::StartPremiumRow(3), 2);
        QVERIFY(Panel()->isVisible());
        QCOMPARE(Formula(), QStringLiteral("Стартовая премия, 2-й месяц = 2 структуры 1-й линии в "
                                           "1-м месяце × 2 % × 60,00 ÷ 100 = 2,40"));
        // An empty cell says why it is empty.
        ClickCell(miretan::GroupPremiumRow(3), 2);
        QVERIFY(Formula().startsWith(QStringLiteral("Групповая премия, 2-й месяц: пусто — ")));
        // A header cell explains nothing: the panel keeps what it showed.
        ClickCell(0, 3);
        QVERIFY(Formula().startsWith(QStringLiteral("Групповая премия, 2-й месяц")));
        QTest::mouseClick(Panel()->HideButton(), Qt::LeftButton);
        QVERIFY(Panel()->isHidden());
    }

    void enterAndF1ExplainTheCurrentCell() {
        Calculate();
        ClickCell(miretan::MotivationRow(3), 1);
        QTest::mouseClick(Panel()->HideButton(), Qt::LeftButton);
        QTest::keyClick(PlanGrid(), Qt::Key_Right);
        QTest::keyClick(PlanGrid(), Qt::Key_Return);
        QVERIFY(Panel()->isVisible());
        QCOMPARE(Formula(),
                 QStringLiteral("Мотивация, 2-й месяц = 2 × 24,00 × 28,6 % ÷ 100 = 13,73"));
        QTest::keyClick(PlanGrid(), Qt::Key_Up);
        QTest::keyClick(PlanGrid(), Qt::Key_F1);
        QVERIFY(Formula().startsWith(QStringLiteral("Лично-групповой оборот, 2-й месяц = ")));
    }

    // What the panel's formula begins with for a plan cell: its row's label and month.
    QString ExplainedAs(const QModelIndex& cell) const {
        return cell.model()->index(cell.row(), 0).data().toString() +
               QStringLiteral(", %1-й месяц").arg(cell.column());
    }

    void openPanelFollowsTheCurrentCell() {
        Calculate();
        ClickCell(miretan::MotivationRow(3), 1);
        QVERIFY(Formula().startsWith(QStringLiteral("Мотивация, 1-й месяц")));
        const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_Left,
                                Qt::Key_End,   Qt::Key_PageUp, Qt::Key_Up,       Qt::Key_Home};
        for (const Qt::Key key : keys) {
            const QModelIndex before = PlanGrid()->currentIndex();
            QTest::keyClick(PlanGrid(), key);
            QVERIFY(PlanGrid()->currentIndex() != before);
            QVERIFY2(Formula().startsWith(ExplainedAs(PlanGrid()->currentIndex())),
                     qPrintable(Formula()));
        }
        // Out of the grid and back the current cell stays, and so does its explanation.
        const QString shown = Formula();
        QTest::keyClick(PlanGrid(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(PlanGrid()));
        QCOMPARE(Formula(), shown);
        // A hidden panel stays hidden while the keys move on.
        QTest::mouseClick(Panel()->HideButton(), Qt::LeftButton);
        QTest::keyClick(PlanGrid(), Qt::Key_Down);
        QVERIFY(Panel()->isHidden());
    }

    void contextMenuOffersTheExplanation() {
        Calculate();
        const QPoint at = CellCentre(*PlanGrid(), miretan::DiscountRow(3), 3);
        // The right button on the window, as the platform delivers it, opens the grid's menu.
        QWindow* native = window_->windowHandle();
        const QPoint inWindow = PlanGrid()->viewport()->mapTo(window_.get(), at);
        QTest::mouseClick(native, Qt::RightButton, {}, inWindow);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* explain = menu->actions().value(0);
        QVERIFY(explain);
        QCOMPARE(explain->text(), QStringLiteral("Как посчитано?"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(explain).center());
        QVERIFY(Panel()->isVisible());
        QCOMPARE(Formula(),
                 QStringLiteral("ОС, 3-й месяц = (2 × 108,00 × (10 % − 4 %) + 2 × 324,00 "
                                "× (10 % − 6 %) + 108,00 × 10 %) ÷ 100 = 49,68"));
    }

    void anOperandSelectsItsPlanCell() {
        Calculate();
        ClickCell(miretan::StartPremiumRow(3), 2);
        const QList<QPushButton*> operands = Panel()->Operands();
        QCOMPARE(operands.size(), 3);
        QVERIFY(operands[0]->text().startsWith(QStringLiteral("2 — Колличество структур (1 л.)")));
        QTest::mouseClick(operands[0], Qt::LeftButton);
        QCOMPARE(PlanGrid()->currentIndex().row(), miretan::LineCountRow(1));
        QCOMPARE(PlanGrid()->currentIndex().column(), 1);
    }

    void anOperandSelectsItsSettingsCell() {
        Calculate();
        ClickCell(miretan::StartPremiumRow(3), 2);
        QPushButton* percent = Panel()->Operands().value(1);
        QVERIFY(percent);
        QVERIFY(percent->text().contains(QStringLiteral("премии, строка 1")));
        QTest::mouseClick(percent, Qt::LeftButton);
        QCOMPARE(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
        auto* premiums = Find<miretan::StringGrid>("StringGrid3");
        QCOMPARE(premiums->currentIndex().row(), 1);
        QCOMPARE(premiums->currentIndex().column(), 2);
        QVERIFY(premiums->selectionModel()->isSelected(premiums->currentIndex()));
    }

    void stoppedRunOffersToShowTheCell() {
        window_->Settings().PremiumTable.SetCell(3, 2, "Ж");
        bool offered = false;
        {
            ModalCatcher catcher([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box) return false;
                auto* show = box->findChild<QPushButton*>(QStringLiteral("ErrorBoxActionButton"));
                offered = show && show->text() == QStringLiteral("Показать ячейку");
                if (show) QTest::mouseClick(show, Qt::LeftButton);
                return true;
            });
            Calculate();
            QVERIFY(catcher.Caught());
        }
        QVERIFY(offered);
        QCOMPARE(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
        auto* premiums = Find<miretan::StringGrid>("StringGrid3");
        QCOMPARE(premiums->currentIndex().row(), 2);
        QCOMPARE(premiums->currentIndex().column(), 3);
    }

    // The report dialog's check box puts the appendix «Как посчитано» into the report.
    void reportDialogOffersTheAppendix() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("explained.pdf"));
        Calculate();
        bool offered = false;
        {
            ModalCatcher catcher([&](QWidget& modal) {
                auto* dialog = qobject_cast<QFileDialog*>(&modal);
                if (!dialog) return false;
                auto* option = dialog->findChild<QCheckBox*>(QStringLiteral("SaveDialogOption"));
                offered = option && !option->isChecked() &&
                          miretan::WithoutMnemonic(option->text()) ==
                              QStringLiteral("Приложение «Как посчитано»");
                if (option)
                    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
                // The file is the dialog's business, tested with the workbook's: chosen here.
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                return true;
            });
            // The report written is confirmed in a box of its own.
            QString done;
            ModalCatcher confirmation([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box) return false;
                done = box->text();
                box->close();
                return true;
            });
            QTest::mouseClick(Find<QWidget>("ReportButton"), Qt::LeftButton);
            QVERIFY(catcher.Caught());
            QVERIFY(done.startsWith(QStringLiteral("Отчёт сохранён")));
        }
        QVERIFY(offered);
        QVERIFY(window_->ReportExplained());
        const QString words = miretan::testing::ReadBack(QStringLiteral("read_pdf.py"), path,
                                                         {QStringLiteral("pdftotext")});
        QVERIFY(words.contains(QStringLiteral("Как посчитано\n")));
        QVERIFY(words.contains(
            QStringLiteral("Мотивация, 12-й месяц = 2 × 24,00 × 28,6 % ÷ 100 = 13,73")));
    }

    void windowKeepsItsWidthWithThePanelOpen() {
        const int width = window_->frameGeometry().width();
        Calculate();
        ClickCell(miretan::DiscountRow(3), 12);
        QVERIFY(Panel()->isVisible());
        QCOMPARE(window_->frameGeometry().width(), width);
        auto* box = Find<QWidget>("GroupBox4");
        QVERIFY(box->rect().contains(Panel()->geometry()));
        QVERIFY(PlanGrid()->geometry().bottom() < Panel()->geometry().top());
        // The long formula of the last month's discount wraps: nothing is wider than the panel.
        QVERIFY(Panel()->Formula()->width() <= Panel()->width());
        window_->resize(window_->width(), 500);
        QCoreApplication::processEvents();
        QCOMPARE(window_->frameGeometry().width(), width);
        QVERIFY(box->rect().contains(Panel()->geometry()));
    }
};

MIRETAN_WINDOW_TEST_MAIN(ExplanationWindowTest)
#include "explanation_window_test.moc"
