// SPDX-License-Identifier: GPL-3.0-or-later
// The window's history as a user meets it: each kind of change undone and redone by the keys and
// the buttons, the title's change marker following the saved plan, typing in an open cell editor
// as one step ended by an undo, a goal seek's «Применить» undone, «Настройки по умолчанию»,
// «Недавние планы», and the recovery file a window keeps while its changes are not saved.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "model/errors.h"
#include "report/core_path.h"
#include "scenario/recovery_file.h"
#include "scenario/scenario_file.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/goal_seek_dialog.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/recent_plans.h"
#include "ui/recovery_keeper.h"

using miretan::Scenario;
using Answer = miretan::MainWindow::SaveChangesAnswer;

namespace {

// Stands in for the user in these tests. Each override below replaces a question or message that
// would wait for a person: it returns a field the test has set beforehand, or records what would
// have been shown, so the window's own code runs through without a modal loop. Errors collect
// quietly in a list, so a test that must rule them out has to check that list itself.
class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;

    // Both names are handed back as they stand, so a test must set them before it sends the key or
    // click that makes the window ask.
    QString openName;
    QString saveName;
    // Cancel until a test says otherwise: a window with unsaved changes then refuses to close or
    // to drop its plan.
    Answer answer = Answer::Cancel;
    // Counts the times the window asked about unsaved changes; a count that stays the same shows
    // that a close went through without asking.
    int questions = 0;
    QStringList errors;
    QStringList notices;
    std::function<void(QDialog&)> onDialog;

protected:
    QString AskOpenScenarioName() override { return openName; }
    QString AskSaveScenarioName() override { return saveName; }
    Answer AskSaveChanges() override {
        ++questions;
        return answer;
    }
    void ShowError(const std::exception& error) override {
        errors << QString::fromStdString(miretan::ErrorBoxText(error));
    }
    void ShowNotice(const QString& text) override { notices << text; }
    // The dialog is never executed. The callback works on its controls synchronously and control
    // then returns to the window, so everything a test wants pressed must be pressed inside the
    // callback. Without a callback the dialog is passed over.
    void RunDialog(QDialog& dialog) override {
        if (onDialog) onDialog(dialog);
    }
};

// A plan unlike the defaults in its inputs and in a cell of every kind of table.
Scenario OtherPlan() {
    // Built afresh on each call, so tests can use it both to write a file and as the expected
    // value. Its values must stay different from the defaults (depth 3, motivation 28,6, start sum
    // 24,00), or a plan that failed to load could pass for a loaded one.
    Scenario s = miretan::DefaultScenario();
    s.depth = 5;
    s.months = 6;
    s.motivation = "31";
    // The tables take the column first and the row second; the grid models used further down take
    // the row first.
    s.tables.BaseValuesTable.SetCell(miretan::kValueColumn, miretan::kStartSumRow, "30,00");
    s.tables.LeaderBonusTable.SetCell(2, 3, "9");
    return s;
}

// The kinds of change the data rows name and Make() carries out; a new value needs a case there
// and a row with its step name and titles.
enum class Change { Cell, Depth, Months, Motivation, NewMode, Defaults, Open };

}  // namespace

// QTest keeps the data columns in QVariant, so the enum must be known to Qt's type system before
// addColumn and QFETCH use it. The macro specialises a Qt template and therefore has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class HistoryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<miretan::AboutWindow> about_;
    // Declared after about_, which it is built with, so that it is also destroyed first.
    std::unique_ptr<TestMainWindow> window_;
    // One folder for the whole run: the plans written once in initTestCase() are read by several
    // tests, so a test that saves does it under a name of its own.
    QTemporaryDir folder_;

    template <typename T>
    T* Find(const char* name) const {
        // Called for its effect before each search, on the window as it is now; keep it ahead of
        // findChild, which finds just the children that exist at that moment.
        window_->SettingsControls();
        T* found = window_->findChild<T*>(QLatin1String(name));
        // Ends the whole program, which is why callers use the returned pointer without checking
        // it.
        if (!found) qFatal("no control %s", name);
        return found;
    }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    void Click(const char* name) { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        // The keys are window shortcuts: under load a window made and closed just before may
        // leave this one inactive for a moment, and a shortcut of an inactive window is lost.
        if (!window_->isActiveWindow()) {
            window_->activateWindow();
            // A failed check here leaves this helper and not the test that called it; the test is
            // marked as failed but runs on.
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        }
        // The key goes where a user's key would go, to the focused control, for instance an open
        // cell editor, and to the window itself when nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void Undo() { Key(Qt::Key_Z); }
    void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void ShowPage(const char* name) {
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>(name));
    }
    // The title as the window manager shows it: Qt puts the marker in place of "[*]".
    QString ShownTitle() const {
        QString title = window_->windowTitle();
        // For example "start.mpplan[*] — Miretan" is returned as "start.mpplan* — Miretan" for a
        // changed plan and as "start.mpplan — Miretan" for a saved one.
        return title.replace(QStringLiteral("[*]"),
                             window_->isWindowModified() ? QStringLiteral("*") : QString());
    }
    std::string StartSum() const {
        // Read from the settings and not from the grid, so it tells what has reached the plan,
        // even while an editor is still open over the cell.
        return window_->Settings().BaseValuesTable.GetCell(miretan::kValueColumn,
                                                           miretan::kStartSumRow);
    }
    // Opens the start sum's editor with a key and types the rest into it; the editor stays open.
    QLineEdit* TypeStartSum(const QString& text) {
        ShowPage("TabSheet2");
        auto* grid = Find<miretan::StringGrid>("StringGrid1");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(miretan::kStartSumRow, miretan::kValueColumn));
        // The first character goes to the grid, which opens the editor with it in place of the old
        // text; the rest goes to the editor. With "987" the grid gets "9" and the editor "87".
        QTest::keyClicks(grid, text.left(1));
        // The editor open now has the focus; closed ones may wait for their deletion.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The rest is typed only into a line edit that lies inside the grid. The result is null
        // when the focus is not in a line edit, so callers check it before use.
        if (editor && grid->isAncestorOf(editor)) QTest::keyClicks(editor, text.mid(1));
        return editor;
    }
    void Open(const char* name) {
        // The name has to be in place before the key is sent, since the window asks for it while
        // handling the key.
        window_->openName = Path(name);
        QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    }
    // Makes one change the way a user does, with real keys and clicks on the page that holds the
    // control, so the step passes through the same signals as in use. Each change must really
    // alter the current plan: a value equal to the old one gives no step to undo.
    void Make(Change change) {
        switch (change) {
            case Change::Cell: {
                QLineEdit* editor = TypeStartSum(QStringLiteral("55"));
                QVERIFY(editor);
                QTest::keyClick(editor, Qt::Key_Return);
                break;
            }
            case Change::Depth: {
                ShowPage("TabSheet1");
                auto* depth = Find<QComboBox>("ComboBox2");
                depth->setFocus();
                // End picks the last entry of the list, so this is a change only while another
                // depth is selected.
                QTest::keyClick(depth, Qt::Key_End);
                break;
            }
            case Change::Months: {
                ShowPage("TabSheet1");
                auto* months = Find<QComboBox>("ComboBox3");
                months->setFocus();
                // Moves one entry up the list, which needs a selected entry that is not the first.
                QTest::keyClick(months, Qt::Key_Up);
                break;
            }
            case Change::Motivation: {
                ShowPage("TabSheet1");
                auto* motivation = Find<QLineEdit>("Edit4");
                motivation->setFocus();
                // Selects the old text first, so that the typed number replaces it instead of
                // being added to it.
                QTest::keyClick(motivation, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(motivation, QStringLiteral("12,5"));
                break;
            }
            case Change::NewMode:
                ShowPage("TabSheet1");
                Click("CheckBox1");
                break;
            case Change::Defaults:
                ShowPage("TabSheet2");
                Click("DefaultSettingsButton");
                break;
            case Change::Open:
                Open("second.mpplan");
                break;
        }
    }

private slots:
    void initTestCase() {
        miretan::ApplyLook(*qApp);
        QVERIFY(folder_.isValid());
        // Runs once, before any window exists. The first plan differs from the defaults in inputs
        // and settings; the second differs in depth alone, so opening one over the other is a
        // visible change.
        miretan::SaveScenarioFile(OtherPlan(), Path("start.mpplan").toStdString());
        Scenario second = miretan::DefaultScenario();
        second.depth = 8;
        miretan::SaveScenarioFile(second, Path("second.mpplan").toStdString());
    }
    void init() {
        // The recovery folder and the stored settings outlive a window, so both are emptied before
        // the next one is made; otherwise files or lists left by one test could reach another.
        // This happens for each data row too.
        QDir(miretan::RecoveryKeeper::Folder()).removeRecursively();
        QSettings().clear();
        about_ = std::make_unique<miretan::AboutWindow>();
        window_ = std::make_unique<TestMainWindow>(*about_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        // The window goes first because it was constructed with a reference to the other object.
        window_.reset();
        about_.reset();
    }

    void eachKindOfChangeIsUndoneAndRedone_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("titleAfter");
        QTest::addColumn<QString>("titleUndone");
        // The two titles most rows expect: the marker appears with the change and goes with its
        // undo, because the undo leads back to the plan as the file holds it.
        const QString changed = QStringLiteral("start.mpplan* — Miretan");
        const QString saved = QStringLiteral("start.mpplan — Miretan");
        QTest::newRow("settings cell")
            << Change::Cell << QStringLiteral("ячейка «Сумма старта»") << changed << saved;
        QTest::newRow("depth") << Change::Depth << QStringLiteral("глубина") << changed << saved;
        QTest::newRow("months") << Change::Months << QStringLiteral("количество месяцев") << changed
                                << saved;
        QTest::newRow("motivation")
            << Change::Motivation << QStringLiteral("мотивация") << changed << saved;
        QTest::newRow("New") << Change::NewMode << QStringLiteral("режим «New»") << changed
                             << saved;
        QTest::newRow("default settings")
            << Change::Defaults << QStringLiteral("настройки по умолчанию") << changed << saved;
        // Opening moves the saved state to the file opened: the plan before it is unsaved.
        QTest::newRow("opening a file")
            << Change::Open << QStringLiteral("открытие «second.mpplan»")
            << QStringLiteral("second.mpplan — Miretan") << changed;
    }
    void eachKindOfChangeIsUndoneAndRedone() {
        QFETCH(Change, change);
        QFETCH(QString, step);
        QFETCH(QString, titleAfter);
        QFETCH(QString, titleUndone);
        // Starting from a saved plan that is unlike the defaults gives each change something to
        // alter. «Настройки по умолчанию», for instance, has two settings cells to put back here
        // and would have none on a new plan.
        Open("start.mpplan");
        const Scenario before = window_->CurrentScenario();
        QVERIFY(miretan::SameScenario(before, OtherPlan()));
        QCOMPARE(ShownTitle(), QStringLiteral("start.mpplan — Miretan"));

        Make(change);
        const Scenario after = window_->CurrentScenario();
        QVERIFY(!miretan::SameScenario(after, before));
        QCOMPARE(ShownTitle(), titleAfter);
        auto* undo = Find<QPushButton>("UndoButton");
        auto* redo = Find<QPushButton>("RedoButton");
        QCOMPARE(undo->toolTip(), QStringLiteral("Отменить: ") + step);
        QVERIFY(undo->isEnabled());
        // The change is the newest step, so there is nothing after it to redo.
        QVERIFY(!redo->isEnabled());

        Undo();
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), before));
        QCOMPARE(ShownTitle(), titleUndone);
        QCOMPARE(redo->toolTip(), QStringLiteral("Повторить: ") + step);
        Redo();
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), after));
        QCOMPARE(ShownTitle(), titleAfter);

        // The buttons and the other redo key do the same.
        ShowPage("TabSheet2");
        // From the changed plan the history goes back by the button, forward by Ctrl+Y, back by
        // the button and forward by the other button, ending on the changed plan again.
        QTest::mouseClick(undo, Qt::LeftButton);
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), before));
        Key(Qt::Key_Y);
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), after));
        QTest::mouseClick(undo, Qt::LeftButton);
        QTest::mouseClick(redo, Qt::LeftButton);
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), after));
        // Undo and redo move along the history without adding to it, so after all the moves above
        // the count is still two.
        QCOMPARE(window_->History().count(), 2);  // the first opening and the change
        QVERIFY(window_->errors.isEmpty());
    }

    void aCellStepIsNamedForItsCell_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        // The columns are given as table column, then row. The expected names show the pattern:
        // the row's label alone, a column header with the row number, or a row label with the
        // column number.
        QTest::newRow("base value") << QStringLiteral("StringGrid1") << miretan::kValueColumn
                                    << miretan::kStartSumRow << QStringLiteral("Сумма старта");
        QTest::newRow("under a header")
            << QStringLiteral("StringGrid2") << 2 << 3
            << QStringLiteral("OC, %, строка 3");  // the plan writes the header in Latin letters
        QTest::newRow("headed both ways") << QStringLiteral("StringGrid5") << 3 << 2
                                          << QStringLiteral("Бонусная линия 2, столбец 3");
        QTest::newRow("extra bonus")
            << QStringLiteral("StringGrid6") << 1 << 0 << QStringLiteral("Бонус МИРЕТАН");
    }
    void aCellStepIsNamedForItsCell() {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, name);
        ShowPage("TabSheet2");
        auto* view = Find<miretan::StringGrid>(qPrintable(grid));
        const QModelIndex cell = view->model()->index(row, column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTest::keyClick(view, Qt::Key_4);
        // By now the focus has moved from the grid to the editor that the digit opened, so Return
        // is sent to whatever holds the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The typed digit replaces the old text. A cell that already held 4 would give no step,
        // and the tooltip check below would then fail.
        QCOMPARE(view->model()->data(cell).toString(), QStringLiteral("4"));
        QCOMPARE(Find<QPushButton>("UndoButton")->toolTip(),
                 QStringLiteral("Отменить: ячейка «%1»").arg(name));
    }

    void theMarkerFollowsTheSavedPlan() {
        QCOMPARE(ShownTitle(), QStringLiteral("Miretan"));
        Make(Change::Depth);
        QCOMPARE(ShownTitle(), QStringLiteral("Miretan*"));
        Undo();
        QCOMPARE(ShownTitle(), QStringLiteral("Miretan"));  // back to the defaults: nothing to save
        Redo();
        // The plan has no file yet, so the save asks for a name.
        window_->saveName = Path("saved.mpplan");
        Key(Qt::Key_S);
        QCOMPARE(ShownTitle(), QStringLiteral("saved.mpplan — Miretan"));
        Make(Change::Months);
        QCOMPARE(ShownTitle(), QStringLiteral("saved.mpplan* — Miretan"));
        // The history is now depth, save, months: one undo lands on the saved plan and clears the
        // marker, the next goes past it and brings the marker back.
        Undo();
        QCOMPARE(ShownTitle(), QStringLiteral("saved.mpplan — Miretan"));
        Undo();  // before the save: the file holds other inputs
        QCOMPARE(ShownTitle(), QStringLiteral("saved.mpplan* — Miretan"));
        QCOMPARE(window_->CurrentScenario().depth, 3);
        // Cancel keeps the window open, so the test can go on with it.
        window_->close();  // asks, and is answered Cancel
        QCOMPARE(window_->questions, 1);
        Redo();
        window_->close();  // the saved plan again: nothing to ask
        QCOMPARE(window_->questions, 1);
        // A new change after an undo drops what could be redone.
        window_->show();
        // Both earlier steps, depth and months, can now be redone; the change that follows must
        // drop them both.
        Undo();
        Make(Change::NewMode);
        QVERIFY(!window_->History().canRedo());
    }

    void typingInAnOpenEditorIsOneStepEndedByAnUndo() {
        QLineEdit* editor = TypeStartSum(QStringLiteral("987"));
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        QCOMPARE(StartSum(), std::string("987"));  // every keystroke is in the cell
        QCOMPARE(window_->History().count(), 1);
        // Sent to the editor itself, whose own undo would take back typed text only. The plan's
        // undo must win: the sum goes from "987" straight to "24,00", not to "98".
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StartSum(), std::string("24,00"));
        QVERIFY(!window_->History().canUndo());
        QVERIFY(!window_->isWindowModified());
        QVERIFY(!editor->isVisible());  // closed, its text given to the cell first
        Redo();
        QCOMPARE(StartSum(), std::string("987"));

        // Typed again after the editor closed: a step of its own; typed back to the text it had,
        // no step at all.
        editor = TypeStartSum(QStringLiteral("5"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(window_->History().count(), 2);
        editor = TypeStartSum(QStringLiteral("6"));
        QVERIFY(editor);
        // The cell holds "5"; typing 6, erasing it and typing 5 ends on the same text, so the
        // count stays at two and the next undo goes back to "987".
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_5);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(window_->History().count(), 2);
        Undo();
        QCOMPARE(StartSum(), std::string("987"));
    }

    void motivationTypingIsOneStepAndItsOwnUndoKeyUndoesThePlan() {
        auto* motivation = Find<QLineEdit>("Edit4");
        motivation->setFocus();
        motivation->selectAll();
        QTest::keyClicks(motivation, QStringLiteral("30"));
        QCOMPARE(motivation->text(), QStringLiteral("30"));
        QCOMPARE(window_->History().count(), 1);
        Make(Change::Cell);
        motivation->setFocus();
        // The field has the focus and text of its own to undo, yet the newest step of the plan is
        // the cell's, so that one must go first and the field keeps "30". The next press takes the
        // whole "30" back at once, not digit by digit.
        QTest::keyClick(motivation, Qt::Key_Z, Qt::ControlModifier);  // the cell's step
        QCOMPARE(StartSum(), std::string("24,00"));
        QCOMPARE(motivation->text(), QStringLiteral("30"));
        QTest::keyClick(motivation, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(motivation->text(), QStringLiteral("28,6"));
        QVERIFY(!window_->History().canUndo());
    }

    void goalSeekApplyIsUndone() {
        // Set before the button is clicked, because the window calls it during that click. A
        // failed check inside leaves just this callback; the comparison after it then finds the
        // plan unchanged.
        window_->onDialog = [](QDialog& dialog) {
            auto* amount = dialog.findChild<QLineEdit*>(QStringLiteral("GoalAmountEdit"));
            QVERIFY(amount);
            amount->selectAll();
            QTest::keyClicks(amount, QStringLiteral("50000"));
            // The search has to run before «Применить» is pressed, as that applies what the search
            // found.
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("GoalSeekRunButton")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("GoalApplyButton")),
                              Qt::LeftButton);
        };
        const Scenario before = window_->CurrentScenario();
        ShowPage("TabSheet2");
        Click("GoalSeekButton");
        const Scenario after = window_->CurrentScenario();
        QVERIFY(!miretan::SameScenario(after, before));
        QVERIFY(window_->isWindowModified());
        QCOMPARE(Find<QPushButton>("UndoButton")->toolTip(), QStringLiteral("Отменить: подбор"));
        Undo();
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), before));
        QVERIFY(!window_->isWindowModified());
        Redo();
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), after));
        QVERIFY(window_->errors.isEmpty());
    }

    void defaultSettingsKeepTheInputs() {
        Open("start.mpplan");
        ShowPage("TabSheet2");
        Click("DefaultSettingsButton");
        // The expected plan mixes two sources: settings from the defaults, and depth 5, months 6
        // and motivation 31 from the file opened.
        Scenario expected = miretan::DefaultScenario();
        expected.depth = OtherPlan().depth;
        expected.months = OtherPlan().months;
        expected.motivation = OtherPlan().motivation;
        QVERIFY(miretan::SameScenario(window_->CurrentScenario(), expected));
        // Pressed again with the defaults in place: nothing to undo twice.
        Click("DefaultSettingsButton");
        // One step for the opening and one for the first press.
        QCOMPARE(window_->History().count(), 2);
    }

    void runResultsAreNotUndone() {
        Click("BitBtn3");
        // Column 12 of the last row, read as text, so that later runs can be compared with it
        // exactly.
        const std::string income =
            window_->PlanTable().GetCell(12, window_->PlanTable().RowCount() - 1);
        Make(Change::Depth);
        Undo();
        // The plan table stays as the last run left it; the next run shows the inputs undone to.
        QCOMPARE(window_->PlanTable().GetCell(12, window_->PlanTable().RowCount() - 1), income);
        ShowPage("TabSheet1");
        Click("BitBtn3");
        // The same income after a new run shows that the undo really gave the run its old inputs
        // back.
        QCOMPARE(window_->PlanTable().GetCell(12, window_->PlanTable().RowCount() - 1), income);
    }

    void recentPlansListTheLastEightAndForgetAMissingFile() {
        for (int n = 1; n <= 9; ++n) {
            window_->saveName = folder_.filePath(QStringLiteral("recent%1.mpplan").arg(n));
            // With Shift the window asks for a name each time, so nine saves make nine different
            // files.
            Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QStringList expected;
        // Newest first: nine files were saved and eight are kept, so the list runs from recent9 to
        // recent2 and recent1 has dropped out.
        for (int n = 9; n >= 2; --n)
            expected << folder_.filePath(QStringLiteral("recent%1.mpplan").arg(n));
        QCOMPARE(miretan::RecentPlans(), expected);

        // Chosen from the menu with the mouse.
        const auto choose = [this](const QString& fileName) {
            ShowPage("TabSheet2");
            QStringList shown;
            // The click on the button does not return while the menu is open, so the work on the
            // menu is queued before the click and runs inside the menu's event loop. The locals it
            // captures by reference are still alive then.
            QTimer::singleShot(0, this, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* action : menu->actions()) {
                    shown << action->text();
                    if (action->text() == fileName)
                        QTest::mouseClick(menu, Qt::LeftButton, {},
                                          menu->actionGeometry(action).center());
                }
                // If no entry had the wanted name, the menu is still open and the click below
                // would never return.
                if (menu->isVisible()) menu->close();
            });
            QTest::mouseClick(Find<QPushButton>("RecentPlansButton"), Qt::LeftButton);
            return shown;
        };
        // An unsaved change makes the window ask before it opens another plan; Discard lets the
        // opening go on.
        Make(Change::Depth);
        window_->answer = Answer::Discard;
        QCOMPARE(choose(QStringLiteral("recent4.mpplan")).size(), miretan::kRecentPlanCount);
        QCOMPARE(window_->questions, 1);  // the change was asked about first
        QCOMPARE(ShownTitle(), QStringLiteral("recent4.mpplan — Miretan"));
        // Opening a listed plan moves it to the front.
        QCOMPARE(miretan::RecentPlans().constFirst(),
                 folder_.filePath(QStringLiteral("recent4.mpplan")));

        QVERIFY(QFile::remove(folder_.filePath(QStringLiteral("recent7.mpplan"))));
        // The file is gone from the disk but still listed: choosing it must give a notice, leave
        // the current plan in place and take the entry off, leaving seven.
        choose(QStringLiteral("recent7.mpplan"));
        QCOMPARE(window_->notices.size(), 1);
        QVERIFY(window_->notices.constFirst().contains(QStringLiteral("recent7.mpplan")));
        QCOMPARE(ShownTitle(), QStringLiteral("recent4.mpplan — Miretan"));
        QVERIFY(
            !miretan::RecentPlans().contains(folder_.filePath(QStringLiteral("recent7.mpplan"))));
        QCOMPARE(miretan::RecentPlans().size(), miretan::kRecentPlanCount - 1);
    }

    void recoveryFileFollowsTheUnsavedChanges() {
        const QString file = window_->RecoveryFile().FilePath();
        QVERIFY(!QFile::exists(file));
        Make(Change::Cell);
        // The file is written some time after the change, so this waits for it. Its removal after
        // an undo, a save or a close is checked with no wait and must be done by the time the
        // action returns.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
        const miretan::Recovery kept = miretan::LoadRecoveryFile(miretan::CorePath(file));
        QVERIFY(miretan::SameScenario(kept.scenario, window_->CurrentScenario()));
        QCOMPARE(kept.planFile, std::string());
        QVERIFY(!kept.changed.empty());
        // A window that runs holds its file: another one is not offered it.
        {
            // Made while the first window is still running, with that window's recovery file in
            // the folder.
            TestMainWindow other(*about_);
            QVERIFY(!other.OfferRecovery());
        }
        QVERIFY(QFile::exists(file));

        Undo();  // back to the plan as it was: nothing left to recover
        QVERIFY(!QFile::exists(file));
        Redo();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
        window_->saveName = Path("kept.mpplan");
        Key(Qt::Key_S);
        QVERIFY(!QFile::exists(file));

        Make(Change::Depth);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
        // Once the plan has a file of its own, the recovery file also carries that file's path, so
        // a restored plan knows where it belongs.
        QCOMPARE(miretan::LoadRecoveryFile(miretan::CorePath(file)).planFile,
                 Path("kept.mpplan").toStdString());
        window_->answer = Answer::Discard;  // «Не сохранять»: a normal end
        QVERIFY(window_->close());
        QVERIFY(!QFile::exists(file));
    }

    void recoveryOfferedRestoredOrDiscarded_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restore") << true;
        QTest::newRow("discard") << false;
    }
    void recoveryOfferedRestoredOrDiscarded() {
        QFETCH(bool, restore);
        QVERIFY(QDir().mkpath(miretan::RecoveryKeeper::Folder()));
        const QString left = miretan::RecoveryKeeper::Folder() + QStringLiteral("/1-2.mpplan");
        // Puts a recovery file in the folder that no running window holds, as one that ended
        // without a normal close would leave it.
        miretan::SaveRecoveryFile(
            {OtherPlan(), Path("start.mpplan").toStdString(), "2026-12-18T23:10:44Z"},
            miretan::CorePath(left));
        // Answers the offer as the data row says and keeps the time and file name it was asked
        // about.
        struct Asking final : miretan::MainWindow {
            using MainWindow::MainWindow;
            bool answer = false;
            QDateTime changed;
            QString planFile;
            bool AskRestoreRecovery(const QDateTime& at, const QString& file) override {
                changed = at;
                planFile = file;
                return answer;
            }
        };
        // The window from init() is closed first, leaving the one below alone with the file. That
        // one lives on the stack and is gone before cleanup() destroys the object it refers to.
        window_.reset();
        Asking asked(*about_);
        asked.answer = restore;
        QCOMPARE(asked.OfferRecovery(), restore);
        QCOMPARE(asked.changed, QDateTime(QDate(2026, 12, 18), QTime(23, 10, 44), Qt::UTC));
        QCOMPARE(asked.planFile, Path("start.mpplan"));
        // The old file goes whichever answer is given, so the same plan is not offered twice.
        QVERIFY(!QFile::exists(left));
        QCOMPARE(miretan::SameScenario(asked.CurrentScenario(), OtherPlan()), restore);
        // A restored plan counts as changed, because its own file does not hold it yet; a refused
        // one leaves an unchanged window.
        QCOMPARE(asked.isWindowModified(), restore);
        if (restore) {
            QCOMPARE(asked.ScenarioPath(), Path("start.mpplan"));
            QVERIFY(QFile::exists(asked.RecoveryFile().FilePath()));  // kept at once
        }
    }
};

MIRETAN_WINDOW_TEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
