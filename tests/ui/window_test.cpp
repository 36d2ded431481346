// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: start-up state, the selectors, the motivation key
// filter, the resize rule, the settings page built when first opened, the plan's header row
// while the plan scrolls, the apply button, a run compared with the core's, a failing run and
// its error box, the links, the About window and the export.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "model/errors.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/error_box.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/picture_label.h"
#include "ui/site_addresses.h"

using miretan::CellTable;
using miretan::testing::Cells;
using miretan::testing::ModalCatcher;
using miretan::testing::WindowFixture;

namespace {

// The window with its web links and export dialog replaced by recorders.
class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;

    // Addresses are kept in the order they were asked for, so a test can check both which sites
    // were opened and in what sequence.
    QStringList opened;
    QString exportName;  // what the save dialog answers; empty: cancelled
    int exportDialogs = 0;
    bool realFileDialog = false;

protected:
    // Each call is counted, whichever answer is given. With realFileDialog set, the base class
    // shows its own dialog; otherwise exportName is returned at once and no dialog appears.
    QString AskExportFileName() override {
        ++exportDialogs;
        return realFileDialog ? MainWindow::AskExportFileName() : exportName;
    }
    void OpenAddress(const QString& address) override { opened << address; }
};

// The texts, title, icon and buttons of a message box, and a press of its OK.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QStringList buttonTexts;
};

// Builds the handler that the tests give to ModalCatcher. It returns false for a modal that is not
// a message box and leaves that modal and `seen` untouched. The handler keeps a reference, so the
// BoxSeen must outlive the catcher; the tests declare it first for that reason.
std::function<bool(QWidget&)> ReadAndClose(BoxSeen& seen) {
    return [&seen](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) return false;
        // The box is read before it is closed. The button texts start empty here and are filled by
        // the loop, so a BoxSeen used for a second box does not keep the texts of the first.
        seen = {box->windowTitle(),
                box->text(),
                box->icon(),
                static_cast<int>(box->buttons().size()),
                {}};
        for (QAbstractButton* button : box->buttons()) seen.buttonTexts << button->text();
        // A box without an OK button is still closed by the call below, so the click that opened
        // it can return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        box->close();
        return true;
    };
}

// Lists the shown texts row by row, left to right, header row and label column included. The tests
// compare this list directly with the one from Cells, so the two must keep the same order.
QStringList GridCells(const QAbstractItemModel& model) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
    return cells;
}

// A run of the core on its own tables, for comparison: the settings come from `change`.
struct CoreRun {
    CellTable plan = miretan::MakePlanTable();
    miretan::SettingsTables settings;
    QString error;

    // The whole run happens in the constructor. `change` is applied after the defaults and so
    // overrides them, and an empty `change` leaves the defaults as they are.
    CoreRun(int depth, int months, const std::string& motivation, bool newMode,
            const std::function<void(miretan::SettingsTables&)>& change = {}) {
        miretan::FillSettingsDefaults(settings);
        if (change) change(settings);
        const miretan::FixedRunInputs inputs(depth, months, motivation, newMode);
        miretan::PlanCalculation calculation(plan, settings, inputs);
        // A failed run is a valid result: the exception becomes the text the error box would show,
        // and `plan` keeps whatever was written before the failure. A run that succeeds leaves
        // `error` empty, so tests check `error` before they trust a match of the plans.
        try {
            calculation.RunCalculation();
        } catch (const std::exception& failure) {
            error = QString::fromStdString(miretan::ErrorBoxText(failure));
        }
    }
};

}  // namespace

// QObject has to stay the first base, as moc requires. The fixture is inherited privately, so its
// window and helpers are for use inside the tests only.
class WindowTest : public QObject, WindowFixture<TestMainWindow> {
    Q_OBJECT

    miretan::StringGrid* PlanGrid() const { return Find<miretan::StringGrid>("StringGrid4"); }

private slots:
    // Qt Test calls this once, before the first test, so the look is already in place when the
    // first window opens.
    void initTestCase() { miretan::ApplyLook(*qApp); }

    // Qt Test runs this pair around each data row, not just around each test function, so a row
    // does not depend on what an earlier row typed or selected.
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // The program's icon is read at its first drawing, at whatever size the system asks for.
    void theProgramIconDrawsItsPictureAtEverySize_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 256}) QTest::addRow("%d", side) << side;
    }
    void theProgramIconDrawsItsPictureAtEverySize() {
        QFETCH(int, side);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // The icon holds a single 256-pixel picture, so the smaller sizes asked for below are
        // scaled down from it.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(256, 256)});
        // At a scaled display the pixmap has the screen's pixels for the size asked for.
        const QPixmap drawn = icon.pixmap(QSize(side, side));
        // The size is compared without the display's scale factor: at a factor of 2, a side of 16
        // gives 32 pixels and still reads as 16.
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(side, side));
        const QImage image = drawn.toImage();
        // A pixmap of the right size could still be blank, so the centre pixel must not be fully
        // transparent.
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
        // A request larger than the picture is not scaled up: asking for 512 gives 256.
        QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    }

    void startsOnTheCalculationPageWithDefaultsAndAnEmptyPlan() {
        ShowWindow();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Miretan"));
        QCOMPARE(window_->frameGeometry().size(), QSize(1202, 624));
        QCOMPARE(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet1"));
        QCOMPARE(Find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("3"));
        QCOMPARE(Find<QComboBox>("ComboBox3")->currentText(), QStringLiteral("12"));
        QCOMPARE(Find<QComboBox>("ComboBox3")->count(), 12);
        QCOMPARE(Find<QLineEdit>("Edit4")->text(), QStringLiteral("28,6"));
        QVERIFY(!Find<QCheckBox>("CheckBox1")->isChecked());

        const QAbstractItemModel& plan = *PlanGrid()->model();
        // One label column and twelve months make 13 columns. Column 0 holds the labels and row 0
        // the month numbers, so the loops below start at 1 and look only at the figures.
        QCOMPARE(plan.columnCount(), 13);
        QCOMPARE(plan.rowCount(), 31);
        for (int row = 1; row < plan.rowCount(); ++row)
            for (int column = 1; column < plan.columnCount(); ++column)
                QVERIFY2(plan.index(row, column).data().toString().isEmpty(), "no figures yet");
        QCOMPARE(plan.index(28, 0).data().toString(), QStringLiteral("Всего 21%-ников"));
        QCOMPARE(plan.index(0, 12).data().toString(), QStringLiteral("12"));
        QCOMPARE(PlanGrid()->width(), 1130);
        QCOMPARE(PlanGrid()->columnWidth(0), 185);
        QCOMPARE(PlanGrid()->columnWidth(6), 77);
        // These heights follow the same rule as the resize test: 624 - 130 = 494 for the group box
        // and 624 - 160 = 464 for the grid. A change to one of these numbers has to be made in
        // both tests.
        QCOMPARE(Find<QGroupBox>("GroupBox4")->height(), 494);
        QCOMPARE(PlanGrid()->height(), 464);

        const QAbstractItemModel& premium =
            *FindSetting<miretan::StringGrid>("StringGrid3")->model();
        QCOMPARE(premium.rowCount(), 5);
        QCOMPARE(premium.index(2, 1).data().toString(), QStringLiteral("10-12,5"));
        const QAbstractItemModel& leader =
            *FindSetting<miretan::StringGrid>("StringGrid5")->model();
        QCOMPARE(leader.index(1, 1).data().toString(), QStringLiteral("4,0"));
        QCOMPARE(leader.index(12, 20).data().toString(), QStringLiteral("1,0"));
        QVERIFY(leader.index(8, 1).data().toString().isEmpty());
    }

    void tabOrderFollowsTheControlsOfEachPage_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("calculation page")
            << QStringLiteral("BitBtn3")
            << QStringList{QStringLiteral("BitBtn3"),   QStringLiteral("StringGrid4"),
                           QStringLiteral("ComboBox2"), QStringLiteral("ComboBox3"),
                           QStringLiteral("Edit4"),     QStringLiteral("BitBtn2"),
                           QStringLiteral("CheckBox1")};
        QTest::newRow("settings page")
            << QStringLiteral("StringGrid1")
            << QStringList{QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2"),
                           QStringLiteral("StringGrid3"), QStringLiteral("BitBtn1"),
                           QStringLiteral("StringGrid5"), QStringLiteral("StringGrid6")};
    }
    void tabOrderFollowsTheControlsOfEachPage() {
        QFETCH(QString, first);
        QFETCH(QStringList, order);
        QStringList seen;
        // The settings controls do not exist until they are first needed. Asking for them here
        // creates them, so that the search by name below can find StringGrid1.
        window_->SettingsControls();
        QWidget* start = window_->findChild<QWidget*>(first);
        QWidget* widget = start;
        // The focus chain is a ring that also holds widgets not named in the list, and those are
        // skipped. The walk ends when the expected number of names is found or when it is back at
        // the start, so a missing control gives a failed comparison and not an endless loop.
        do {
            if (order.contains(widget->objectName())) seen << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != start && seen.size() < order.size());
        QCOMPARE(seen, order);
    }

    // startIndex counts from 0 while the items count from 1, so index 2 is the item "3". Up from
    // there lands on "2" and the selector must return to "3", while Up from index 3 reaches "3"
    // and stays.
    void depthCannotStayBelowThree_data() {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3, up to 2") << 2 << int(Qt::Key_Up) << QStringLiteral("3");
        QTest::newRow("3, first item 1") << 2 << int(Qt::Key_Home) << QStringLiteral("3");
        QTest::newRow("4, up to 3") << 3 << int(Qt::Key_Up) << QStringLiteral("3");
        QTest::newRow("3, down to 4") << 2 << int(Qt::Key_Down) << QStringLiteral("4");
        QTest::newRow("last item 12") << 2 << int(Qt::Key_End) << QStringLiteral("12");
    }
    void depthCannotStayBelowThree() {
        QFETCH(int, startIndex);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto* depth = Find<QComboBox>("ComboBox2");
        depth->setCurrentIndex(startIndex);
        QTest::keyClick(depth, Qt::Key(key));
        QCOMPARE(depth->currentText(), shown);
        // The value handed to the calculation must agree with the text shown, also after the
        // selector has corrected itself.
        QCOMPARE(window_->Depth(), shown.toInt());
        QCOMPARE(depth->count(), 12);  // "1" and "2" stay in the list
    }

    void motivationKeyFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");  // 0: a caret at selectionStart
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // The texts pass through UTF-8 because one row types a Cyrillic letter. A row whose result
        // equals its starting text is a refused key.
        auto row = [](const char* name, const char* text, int start, int length, const char* typed,
                      const char* result) {
            QTest::newRow(name) << QString::fromUtf8(text) << start << length
                                << QString::fromUtf8(typed) << QString::fromUtf8(result);
        };
        row("second decimal at the end", "28,6", 4, 0, "5", "28,65");
        // At most two digits may follow the comma. A digit typed before the comma does not count
        // towards that limit, as the next two rows show.
        row("third decimal refused", "28,65", 5, 0, "7", "28,65");
        row("digit in front of the number", "28,65", 0, 0, "1", "128,65");
        row("digit before the comma", "28,65", 2, 0, "0", "280,65");
        // The caret's side of the comma decides. With caret 3 in "28,65" a third decimal is
        // refused, while the same caret in "28,6" gives "28,16".
        row("digit just after the comma, two decimals", "28,65", 3, 0, "1", "28,65");
        row("digit just after the comma, one decimal", "28,6", 3, 0, "1", "28,16");
        row("digit into an empty field", "", 0, 0, "7", "7");
        row("full stop becomes a comma", "28", 2, 0, ".", "28,");
        row("comma after a digit", "28", 2, 0, ",", "28,");
        row("comma inside the number", "28", 1, 0, ",", "2,8");
        // A comma needs something in front of it, so it is refused at the start of the text and in
        // an empty field. A full stop is treated as a comma and meets the same rule.
        row("comma at the start", "28", 0, 0, ",", "28");
        row("full stop at the start", "28", 0, 0, ".", "28");
        row("comma into an empty field", "", 0, 0, ",", "");
        row("second comma", "28,6", 4, 0, ",", "28,6");
        row("full stop with a comma present", "28,6", 1, 0, ".", "28,6");
        row("letter", "28,6", 4, 0, "a", "28,6");
        row("Cyrillic letter", "28,6", 4, 0, "Д", "28,6");
        row("blank", "28,6", 2, 0, " ", "28,6");
        row("minus sign", "28,6", 0, 0, "-", "28,6");
        row("control character", "28,6", 4, 0, "\x01", "28,6");
        row("backspace", "28,65", 5, 0, "\b", "28,6");
        // Backspace is let through even with two decimals present. Here it removes the comma
        // itself and the two parts join into "2865".
        row("backspace at the limit", "28,65", 3, 0, "\b", "2865");
        // The decimals are counted in the text as it stands, before the selection is replaced.
        // Typing 7 over "65" would leave "28,7", yet it is refused because two decimals are
        // already there.
        row("digit over selected decimals", "28,65", 3, 2, "7", "28,65");
        row("digit over the selected integer part", "28,65", 0, 2, "9", "9,65");
        // The comma check also looks at the text before the replacement: "8,6" is selected and
        // would vanish, but its comma still blocks a new one.
        row("comma over a selection holding the comma", "28,65", 1, 3, ",", "28,65");
        row("comma over a selection from the start", "2865", 0, 2, ",", "2865");
        // The selected "6" is replaced by the converted full stop, so "2865" becomes "28,5".
        row("full stop replacing a selected digit", "2865", 2, 1, ".", "28,5");
    }
    void motivationKeyFilter() {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        auto* edit = Find<QLineEdit>("Edit4");
        edit->setText(text);
        if (selectionLength > 0)
            edit->setSelection(selectionStart, selectionLength);
        else
            edit->setCursorPosition(selectionStart);
        // The line edit deletes by key code, so Backspace needs its real one. The other rows send
        // an unknown key with only the text set, which makes the filter judge the typed character
        // and not the key.
        const Qt::Key key = typed == u'\b' ? Qt::Key_Backspace : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, typed, Qt::NoModifier);
        QCOMPARE(edit->text(), result);
    }

    void charactersTypedWithModifiersAreFilteredToo() {
        // AltGr arrives as Ctrl+Alt: its characters are typed text, not shortcuts.
        auto* edit = Find<QLineEdit>("Edit4");
        edit->setText(QStringLiteral("28,65"));
        edit->setCursorPosition(5);
        const auto altGr = Qt::ControlModifier | Qt::AltModifier;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_At, QStringLiteral("@"), altGr);
        // The field already has two decimals, so this 7 would be a third. It must be refused with
        // the modifiers held just as it is without them.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_7, QStringLiteral("7"), altGr);
        QCOMPARE(edit->text(), QStringLiteral("28,65"));
        // Input methods deliver text without key presses, which would pass by a filter on keys, so
        // they are switched off for this field.
        QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
    }

    void pastedTextIsNotFiltered() {
        auto* edit = Find<QLineEdit>("Edit4");
        QApplication::clipboard()->setText(QStringLiteral("1.5 abc"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("1.5 abc"));
        // The text is handed on exactly as pasted. The full stop stays a full stop here, although
        // a typed one would become a comma.
        QCOMPARE(window_->MotivationPercent(), "1.5 abc");
    }

    void widthIsHeldAndThePlanAreaFollowsTheHeight_data() {
        QTest::addColumn<QSize>("asked");
        QTest::newRow("wider") << QSize(1500, 624);
        QTest::newRow("narrower and taller") << QSize(900, 800);
        QTest::newRow("shorter") << QSize(1202, 450);
    }
    void widthIsHeldAndThePlanAreaFollowsTheHeight() {
        QFETCH(QSize, asked);
        ShowWindow();
        window_->resize(asked);
        // The window may correct its size in answer to the resize, so pending events are handled
        // before anything is measured.
        QCoreApplication::processEvents();
        const QRect outer = window_->frameGeometry();
        QCOMPARE(outer.width(), 1202);
        QCOMPARE(window_->height(), asked.height());  // the height is the user's to choose
        // The plan area is measured from the outer height, frame included, while the line above
        // checks the inner height. For an outer height of 800 the group box is 670 high and the
        // grid 640.
        QCOMPARE(Find<QGroupBox>("GroupBox4")->height(), outer.height() - 130);
        QCOMPARE(PlanGrid()->height(), outer.height() - 160);
    }

    void settingsPageIsBuiltWhenFirstOpened() {
        ShowWindow();
        // Nothing of the settings page may exist before it is opened. FindSetting or
        // SettingsControls must not be called ahead of this line, or the check loses its point.
        QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("StringGrid1")));
        auto* start = Find<QPushButton>("BitBtn3");
        // Focus begins on a control of the page being left, so the check further down shows that
        // opening the settings page moves it to that page's first grid.
        start->setFocus();
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        for (const char* name :
             {"GroupBox1", "StringGrid1", "GroupBox2", "StringGrid2", "GroupBox3", "StringGrid3",
              "BitBtn1", "GroupBox5", "Label1", "StringGrid5", "GroupBox6", "StringGrid6"})
            QVERIFY2(Find<QWidget>(name)->isVisible(), name);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("StringGrid1"));
        // A push button answers Return only when it is an auto-default or default button. The
        // keyboard test relies on this when it presses BitBtn1 with Return.
        QVERIFY(Find<QPushButton>("BitBtn1")->autoDefault());
        // Both calls must give the same object: the controls are built once and then reused, so
        // texts edited in them are not lost.
        QCOMPARE(&window_->SettingsControls(), &window_->SettingsControls());
    }

    void planHeaderRowStaysInPlaceWhenTheBodyScrolls() {
        ShowWindow();
        Find<QComboBox>("ComboBox2")->setCurrentIndex(11);  // the deepest plan is the longest
        Click("BitBtn3");
        QCoreApplication::processEvents();  // the reset lays the grid out anew
        miretan::StringGrid* grid = PlanGrid();
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        // Without this check the test could pass on a plan short enough to need no scrolling,
        // where the header would be in place anyway.
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        // The topmost visible row of the grid itself is no longer row 0, so the header seen below
        // cannot be the grid's own first row.
        QVERIFY(grid->rowAt(0) > 0);
        // The fixed header is a second table view, a direct child of the grid, laid over the top
        // left corner of its viewport. The checks below require it to be exactly one row high, to
        // show row 0 and to share the grid's column width.
        auto* header = grid->findChild<QTableView*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(header);
        QVERIFY(header->isVisible());
        QCOMPARE(header->geometry().topLeft(), grid->viewport()->geometry().topLeft());
        QCOMPARE(header->height(), window_->PlanTable().RowHeight(0));
        QCOMPARE(header->indexAt(QPoint(1, 1)).row(), 0);
        QCOMPARE(header->columnWidth(0), grid->columnWidth(0));
    }

    void applyButtonReturnsToThePlanUnchanged() {
        ShowWindow();
        Click("BitBtn3");
        const QStringList before = Cells(window_->PlanTable());
        auto* pages = Find<QTabWidget>("PageControl1");
        pages->setCurrentWidget(Find<QWidget>("TabSheet2"));
        // Index 3 selects four months in place of twelve. A plan rebuilt by the apply button would
        // differ from the one saved above.
        Find<QComboBox>("ComboBox3")->setCurrentIndex(3);
        Click("BitBtn1");
        QCOMPARE(pages->currentWidget(), Find<QWidget>("TabSheet1"));
        QCOMPARE(Cells(window_->PlanTable()), before);  // the months wait for the next run
    }

    void calculationShowsTheCoresPlan_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("motivation");
        QTest::addColumn<bool>("newMode");
        QTest::newRow("start-up inputs") << 3 << 12 << QStringLiteral("28,6") << false;
        QTest::newRow("New, six lines, seven months") << 6 << 7 << QStringLiteral("30") << true;
        QTest::newRow("deepest, one month") << 12 << 1 << QStringLiteral("10,25") << false;
    }
    void calculationShowsTheCoresPlan() {
        QFETCH(int, depth);
        QFETCH(int, months);
        QFETCH(QString, motivation);
        QFETCH(bool, newMode);
        ShowWindow();
        // Both selectors list their numbers from 1, so the index is the value less one.
        Find<QComboBox>("ComboBox2")->setCurrentIndex(depth - 1);
        Find<QComboBox>("ComboBox3")->setCurrentIndex(months - 1);
        Find<QLineEdit>("Edit4")->setText(motivation);
        Find<QCheckBox>("CheckBox1")->setChecked(newMode);
        Click("BitBtn3");

        const CoreRun core(depth, months, motivation.toStdString(), newMode);
        // Checked first, because two runs that fail at the same place would leave equal plans and
        // the comparisons below would pass.
        QCOMPARE(core.error, QString());
        QCOMPARE(PlanGrid()->model()->columnCount(), core.plan.ColCount());
        QCOMPARE(PlanGrid()->model()->rowCount(), core.plan.RowCount());
        QCOMPARE(GridCells(*PlanGrid()->model()), Cells(core.plan));
        QCOMPARE(PlanGrid()->width(), miretan::PlanGridWidth(months));
        // Column 0 holds the labels, so the column numbered `months` is the last month shown.
        QCOMPARE(PlanGrid()->columnWidth(months), miretan::MonthColumnWidth(months));
    }

    void keyboardLeavesGridsAndPressesButtons() {
        ShowWindow();
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        auto* base = Find<miretan::StringGrid>("StringGrid1");
        base->setFocus();
        base->setCurrentIndex(base->model()->index(miretan::kStartSumRow, miretan::kValueColumn));
        // The typed character opens the editor and takes the place of the cell's old text, which
        // is why the table holds "7" alone at the end.
        QTest::keyClick(base, Qt::Key_7);  // opens the editor
        auto* editor = base->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Tab in an open editor must do two things: store the text and move on to the next
        // control, not to the next cell.
        QTest::keyClick(editor, Qt::Key_Tab);
        // The focus may arrive only after further events, so the comparison is repeated until it
        // holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>("StringGrid2"));
        // The table takes the column first and the row second, the reverse of the model's
        // index(row, column).
        QCOMPARE(window_->Settings().BaseValuesTable.GetCell(miretan::kValueColumn,
                                                             miretan::kStartSumRow),
                 std::string("7"));

        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        auto* apply = Find<QPushButton>("BitBtn1");
        apply->setFocus();
        QTest::keyClick(apply, Qt::Key_Return);
        QCOMPARE(Find<QTabWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet1"));
    }

    void cellEditedInTheGridCountsAtTheNextRun() {
        ShowWindow();
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        auto* base = Find<miretan::StringGrid>("StringGrid1");
        base->setCurrentIndex(base->model()->index(miretan::kStartSumRow, miretan::kValueColumn));
        QTest::keyClick(base, Qt::Key_2);
        auto* editor = base->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_5);  // no Enter: the editor stays open

        // The editor still holds "25" unsaved. Leaving the page or starting the run has to store
        // it, or the plan would be worked out with the old value.
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet1"));
        Click("BitBtn3");
        const CoreRun core(3, 12, "28,6", false, [](miretan::SettingsTables& tables) {
            tables.BaseValuesTable.SetCell(miretan::kValueColumn, miretan::kStartSumRow, "25");
        });
        QCOMPARE(Cells(window_->PlanTable()), Cells(core.plan));
        // Shows that the edited cell matters: if the defaults gave the same plan, the comparison
        // above would pass even with the edit lost.
        QVERIFY(Cells(core.plan) != Cells(CoreRun(3, 12, "28,6", false).plan));
    }

    void failedRunShowsTheErrorBoxAndTheProgramGoesOn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("bad");
        QTest::newRow("empty registrations") << 1 << 0 << QString();
        QTest::newRow("fractional registrations") << 1 << 0 << QStringLiteral("2,5");
        QTest::newRow("start sum with a full stop") << 1 << 1 << QStringLiteral("24.00");
    }
    void failedRunShowsTheErrorBoxAndTheProgramGoesOn() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, bad);
        ShowWindow();
        auto* base = FindSetting<miretan::StringGrid>("StringGrid1");
        // The text is put in through the model, without an editor, and the data rows give the
        // column before the row.
        QVERIFY(base->model()->setData(base->model()->index(row, column), bad));

        BoxSeen seen;
        {
            // The catcher must exist before the click, because the click does not return until the
            // modal box is closed. The inner block ends its life before the second catcher is
            // made.
            ModalCatcher catcher(ReadAndClose(seen));
            Click("BitBtn3");
            QVERIFY(catcher.Caught());
        }
        const CoreRun core(3, 12, "28,6", false, [&](miretan::SettingsTables& tables) {
            tables.BaseValuesTable.SetCell(column, row, bad.toStdString());
        });
        // The core must fail on the same cell. Otherwise its empty error text would be compared
        // with the box.
        QVERIFY(!core.error.isEmpty());
        QCOMPARE(seen.text, core.error);
        QVERIFY(seen.text.endsWith(u'.'));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.title, QStringLiteral("Ui_window_test"));  // from the program file's name
        // OK, and the offer to show the settings cell whose text the run could not read.
        QCOMPARE(seen.buttons, 2);
        QVERIFY(seen.buttonTexts.contains(QStringLiteral("Показать ячейку")));
        // A failed run does not restore the earlier plan. The grid shows what was written up to
        // the failure, the same as the core's own table.
        QCOMPARE(GridCells(*PlanGrid()->model()), Cells(core.plan));  // as the run left it

        // The cell gets a readable text again, "2" or "24,00", with which the run must give the
        // same plan as the default settings.
        QVERIFY(base->model()->setData(base->model()->index(row, column),
                                       row == 0 ? QStringLiteral("2") : QStringLiteral("24,00")));
        ModalCatcher none(ReadAndClose(seen));
        Click("BitBtn3");
        // A box that opens late would be missed by an immediate check, so pending events are
        // handled first.
        QCoreApplication::processEvents();
        QVERIFY(!none.Caught());
        QCOMPARE(GridCells(*PlanGrid()->model()), Cells(CoreRun(3, 12, "28,6", false).plan));
    }

    void bannersOpenTheTwoWebSites() {
        ShowWindow();
        Click("Image1");
        Click("Image3");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(window_->opened, (QStringList{miretan::SiteAddress1(), miretan::SiteAddress2()}));
    }

    void informationIconOpensTheAboutWindowModally() {
        ShowWindow();
        bool modalAbout = false;
        {
            ModalCatcher catcher([&](QWidget& modal) {
                // The address is compared because another modal window would also be caught.
                // Escape then closes the window, which lets the click return.
                modalAbout = &modal == about_.get();
                QTest::keyClick(&modal, Qt::Key_Escape);
                return true;
            });
            Click("Image2");
            QVERIFY(catcher.Caught());
        }
        QVERIFY(modalAbout);
        // Closing must only hide the window: the object is still owned by the fixture and is read
        // here after it was closed.
        QVERIFY(about_->isHidden());
    }

#ifdef MIRETAN_WITH_EXPORT
    void exportWritesTheWorkbookAndConfirms() {
        QTemporaryDir folder;
        window_->exportName = folder.filePath(QStringLiteral("МП.xlsx"));
        Click("BitBtn3");
        BoxSeen seen;
        {
            ModalCatcher catcher(ReadAndClose(seen));
            Click("BitBtn2");
            QVERIFY(catcher.Caught());
        }
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.title, QStringLiteral("Information"));
        QCOMPARE(seen.text, QStringLiteral("МП успешно экспортирован!"));
        // Only the one button: the offer to show a settings cell belongs to the box of a failed
        // run.
        QCOMPARE(seen.buttons, 1);
        QFile written(window_->exportName);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(2), QByteArray("PK"));  // a zip archive, as workbooks are
    }

    void cancelledExportDoesNothing() {
        window_->exportName.clear();
        // No box is expected, but one that did open would be closed here, so the test would fail
        // at the last check and not hang.
        ModalCatcher catcher([](QWidget& modal) { return modal.close(); });
        Click("BitBtn2");
        QCoreApplication::processEvents();
        QCOMPARE(window_->exportDialogs, 1);
        QVERIFY(!catcher.Caught());
    }

    void failedExportShowsTheErrorBox() {
        QTemporaryDir folder;
        // The folder "missing" is never created, so the file cannot be written. The message must
        // name the file, and nothing may be left at that path.
        window_->exportName = folder.filePath(QStringLiteral("missing/МП.xlsx"));
        BoxSeen seen;
        {
            ModalCatcher catcher(ReadAndClose(seen));
            Click("BitBtn2");
            QVERIFY(catcher.Caught());
        }
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY2(seen.text.contains(QStringLiteral("МП.xlsx")), qPrintable(seen.text));
        QVERIFY(!QFile::exists(window_->exportName));
    }

    void saveDialogProposesTheLastNameAndAddsTheExtension() {
        QTemporaryDir folder;
        window_->realFileDialog = true;
        QStringList filters;
        QString proposed;
        {
            ModalCatcher catcher([&](QWidget& modal) {
                auto* dialog = qobject_cast<QFileDialog*>(&modal);
                if (!dialog) return false;
                filters = dialog->nameFilters();
                // completeBaseName drops the last extension, so this check holds whether or not
                // the dialog proposes one.
                proposed = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
                // The name is given without an extension, and the file is later looked for as
                // "plan.xlsx", so the extension has to come from the program or its dialog.
                dialog->selectFile(folder.filePath(QStringLiteral("plan")));
                // The dialog is accepted through the event queue, after this handler has returned.
                // The call goes by name because accept is protected in QFileDialog.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                return true;
            });
            BoxSeen done;
            // One click leads to two modals, first the file dialog and then the confirmation, so
            // both catchers must be alive. Each handler returns false for the other's window.
            ModalCatcher doneBox(ReadAndClose(done));
            Click("BitBtn2");
        }
        QCOMPARE(filters, QStringList{QStringLiteral("Файлы Excel (*.xlsx)")});
        QCOMPARE(proposed, QStringLiteral("МП"));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("plan.xlsx"))));

        // The second export only reads the proposed name and then cancels. If no dialog opened,
        // `proposed` would still hold the earlier name and the last comparison would fail.
        ModalCatcher again([&](QWidget& modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&modal))
                proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            return modal.close();
        });
        Click("BitBtn2");
        QCOMPARE(proposed, QStringLiteral("plan.xlsx"));
    }
#endif
};

// A class with Q_OBJECT defined in a .cpp file needs its moc file included after it, as below, or
// its meta-object code is missing at link time.
MIRETAN_WINDOW_TEST_MAIN(WindowTest)
#include "window_test.moc"
