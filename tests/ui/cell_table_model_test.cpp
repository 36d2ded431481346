// SPDX-License-Identifier: GPL-3.0-or-later
// The grid model over a CellTable: a well-behaved Qt model, header cells never editable, one
// reset for a bulk change, and in-place editing that stores every keystroke.

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "test_support.h"
#include "ui/cell_table_model.h"
#include "ui/grid_view.h"

using miretan::CellTable;
using miretan::CellTableModel;
using miretan::testing::Text;

// Changes a CellTable directly and checks that the model or grid over it follows, then edits
// through the model or an editor and checks that the table receives the text. Each slot builds its
// own table before the model or grid that uses it, so the table is destroyed last. The table
// addresses a cell by column and then row, while a Qt index takes row and then column, so cell (5,
// 8) of the table is index(8, 5) of the model.
class CellTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void behavesAsAQtModelThroughShapeChanges() {
        CellTable table(3, 4, 1, 1, true);
        CellTableModel model(table);
        // The tester listens to the model's signals and reports a failure when they do not match
        // its shape, so the steps below are checked without assertions of their own.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        table.SetCell(2, 3, "x");
        table.SetColCount(6);
        // Shrinking to two rows also drops row 3, which holds the "x".
        table.SetRowCount(2);
        table.SetFixedRows(0);
        table.SetColWidth(1, 90);
        {
            // The inner block ends the bulk change before the model is read below.
            CellTableModel::BulkChange bulk(model);
            table.SetRowCount(9);
            table.SetCell(5, 8, "y");
        }
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.index(8, 5).data().toString(), QStringLiteral("y"));
    }

    void headerCellsAreNeverEditable_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("canEdit");
        QTest::newRow("body of an editable table") << true << 1 << 1 << true;
        QTest::newRow("header row") << true << 1 << 0 << false;
        QTest::newRow("header column") << true << 0 << 2 << false;
        QTest::newRow("body of a read-only table") << false << 1 << 1 << false;
    }
    // The flag, the result of setData() and the stored text must agree: a refused edit returns
    // false and leaves "old" in place.
    void headerCellsAreNeverEditable() {
        QFETCH(bool, editable);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, canEdit);
        CellTable table(3, 3, 1, 1, editable);
        // SetCell() writes header cells and read-only tables too; editability limits only edits
        // made through the model.
        table.SetCell(column, row, "old");
        CellTableModel model(table);
        const QModelIndex at = model.index(row, column);
        QCOMPARE(bool(model.flags(at) & Qt::ItemIsEditable), canEdit);
        QCOMPARE(model.setData(at, QStringLiteral("new")), canEdit);
        QCOMPARE(Text(table.GetCell(column, row)), QString::fromUtf8(canEdit ? "new" : "old"));
        // The role depends on position alone: a body cell of a read-only table cannot be edited
        // but is not a fixed cell.
        QCOMPARE(at.data(CellTableModel::FixedCellRole).toBool(), column == 0 || row == 0);
    }

    void bulkChangeResetsOnceAndSendsNoCellSignals() {
        CellTable table(4, 4, 1, 1, false);
        CellTableModel model(table);
        QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        try {
            CellTableModel::BulkChange bulk(model);
            for (int row = 0; row < 4; ++row) table.SetCell(1, row, std::to_string(row));
            table.SetRowCount(10);
            // The bulk change ends in its destructor while the exception unwinds, so the model is
            // still reset once and shows the ten rows set before the stop.
            throw std::runtime_error("stopped midway");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(cells.count(), 0);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 10);
        // A single change outside the bulk scope signals again, which also shows that the zero
        // counted above was not a deaf spy.
        table.SetCell(1, 1, "after");
        QCOMPARE(cells.count(), 1);
    }

    void editorStoresEveryKeystrokeIntoTheCell() {
        CellTable table(2, 3, 0, 0, true);
        table.SetColWidth(0, 200);
        miretan::StringGrid grid(table, {});
        grid.resize(300, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrentIndex(grid.model()->index(1, 1));
        QTest::keyClick(&grid, Qt::Key_2);  // starts editing with the typed key
        // The editor exists only once editing has begun, so it is looked up after the first key.
        auto* editor = grid.findChild<QLineEdit*>();
        QVERIFY(editor);
        // Enter has not been pressed: the text is in the table while the editor is still open.
        QCOMPARE(Text(table.GetCell(1, 1)), QString::fromUtf8("2"));
        QTest::keyClick(editor, Qt::Key_5);
        QCOMPARE(Text(table.GetCell(1, 1)), QString::fromUtf8("25"));
        // Storing the text must leave the cursor after both digits, or the next key would act in
        // the wrong place.
        QCOMPARE(editor->cursorPosition(), 2);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Emptying the editor is stored like any other text; the old value does not come back.
        QCOMPARE(Text(table.GetCell(1, 1)), QString::fromUtf8(""));
    }

    // The sizes are set after the grid is built, so it must follow later changes and not just read
    // the table once. Column 0 and row 1 are left alone and keep their defaults.
    void gridTakesWidthsAndHeightsFromTheTable() {
        CellTable table(3, 2, 0, 1, true);
        miretan::StringGrid grid(table, {});
        table.SetColWidth(2, 150);
        table.SetRowHeight(0, 45);
        QCOMPARE(grid.columnWidth(0), CellTable::DefaultColWidth);
        QCOMPARE(grid.columnWidth(2), 150);
        QCOMPARE(grid.rowHeight(0), 45);
        QCOMPARE(grid.rowHeight(1), 18);
    }
};

MIRETAN_WINDOW_TEST_MAIN(CellTableModelTest)
#include "cell_table_model_test.moc"
