// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scenario tools: «Закрепить» and the line that says so, «Сравнить…» with the
// pinned plan and with a plan file (the window's plan named as changed from its file, the
// break-even months in rows of their own), «Подбор…» with its answer checked against a scan of
// the range, the plan for the answer in sight and «Применить».

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "model/errors.h"
#include "report/core_path.h"
#include "scenario/plan_comparison.h"
#include "scenario/plan_runner.h"
#include "scenario/scenario_file.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/compare_dialog.h"
#include "ui/goal_seek_dialog.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/main_window.h"

using miretan::testing::Text;
using miretan::testing::WindowFixture;

namespace {

// Stands in for the window wherever it would wait for a person: the file question gets a prepared
// answer, error texts are collected, and a dialog is handed to the test's callback instead of
// being run modally. A test sets these members first, then clicks the button, and can read what
// was gathered once the click returns.
class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;

    // Handed back for every file question until it is changed, so a test sets it before the click
    // that makes the window or a dialog ask.
    QString openName;
    // Grows by one text per error and is not emptied here, so a later check in the same test
    // counts the earlier errors too: 1 after the first refusal, 2 after the second.
    QStringList errors;
    std::function<void(QDialog&)> onDialog;  // drives the dialog instead of its modal loop
    int dialogs = 0;

protected:
    QString AskOpenScenarioName() override { return openName; }
    void ShowError(const std::exception& error) override {
        errors << QString::fromStdString(miretan::ErrorBoxText(error));
    }
    // No event loop is entered: the callback runs to its end and then control goes back to the
    // window. The dialog's result is therefore whatever the clicks inside the callback left in it.
    // The count rises even when no callback is set.
    void RunDialog(QDialog& dialog) override {
        ++dialogs;
        if (onDialog) onDialog(dialog);
    }
};

// The text of the comparison table's row for a money row's A, B or B − A, in month `month`.
QString ComparedCell(const QTableWidget& table, const char* label, const QString& plan, int month) {
    // Column 0 holds the label and column 1 the plan's letter, so month m stands in column m + 1:
    // month 12 is read from column 13. Both keys are needed, as one label has a row for each of A,
    // B and B − A.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0)->text() == QString::fromUtf8(label) &&
            table.item(row, 1)->text() == plan)
            return table.item(row, month + 1)->text();
    // qFatal ends the program, so there is no path that leaves the function without a value.
    qFatal("no row %s %s", label, qPrintable(plan));
}

// The «Общий доход лидера» of month 12 of a scenario's plan, run by the core.
std::string Income(const miretan::Scenario& scenario, int month) {
    // Runs the whole plan anew for each call; the figures are read only after a run that
    // succeeded. A failed run gives an empty string, which would make two failed plans look equal,
    // so the caller also checks that its two incomes differ.
    miretan::PlanRunner runner(scenario);
    if (!runner.Run()) return {};
    return runner.Figures().At(miretan::MoneyRow::Income, month).text;
}

// A plan's break-even month as the comparison writes it, from the core's run.
QString BreakEven(const miretan::Scenario& scenario) {
    miretan::PlanRunner runner(scenario);
    runner.Run();
    const std::optional<int> month = runner.Figures().breakEvenMonth;
    // A plan that breaks even in month 7 gives "7"; one without such a month gives the word for
    // no.
    return month ? QString::number(*month) : QStringLiteral("нет");
}

// Whether every row of a table is in sight in its viewport.
bool AllRowsInSight(const QTableWidget& table) {
    // A row counts only when the rectangle of its first cell lies wholly inside the viewport, so a
    // row cut at the edge by a single pixel fails. A table without rows passes, which is why the
    // row count is checked separately before this.
    for (int row = 0; row < table.rowCount(); ++row)
        if (!table.viewport()->rect().contains(table.visualItemRect(table.item(row, 0))))
            return false;
    return true;
}

// Looks through all levels of children for one that matches both the object name and the type T. A
// miss stops the program instead of returning null, so callers use the pointer straight away.
template <typename T>
T* In(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

}  // namespace

// Each test works on a window of its own, opened by init() and closed by cleanup(). The checks on
// a dialog sit in the onDialog callback, which runs inside ClickSetting. A failed QVERIFY or
// QCOMPARE there leaves only the lambda, and a callback that was never called would fail nothing,
// so several tests also check a flag or a count after the click.
class ScenarioToolsTest : public QObject, WindowFixture<TestMainWindow> {
    Q_OBJECT

    QTemporaryDir folder_;

    // Edits through the grid's model, the way a typed value arrives, rather than by writing into
    // the settings table. A failed check here marks the test as failed but returns only to the
    // caller.
    void SetRegistrations(const QString& text) {
        QAbstractItemModel& model = *window_->SettingsControls().baseValuesGrid->model();
        QVERIFY(model.setData(
            model.index(miretan::kRegistrationsPerMonthRow, miretan::kValueColumn), text));
    }

private slots:
    void initTestCase() { miretan::ApplyLook(*qApp); }
    void init() {
        OpenWindow();
        ShowWindow();
    }
    // Qt Test calls this after a failed test as well, so a window does not stay open into the next
    // one.
    void cleanup() { CloseWindow(); }

    // A is the window's plan at the moment of the click and B the pinned one. The expected texts
    // come from separate runs of both scenarios, so the table is checked against the core and not
    // against itself.
    void comparisonShowsThePlanAgainstThePinnedOne() {
        ClickSetting("PinPlanButton");
        // Kept as a value before the edit below, so it still describes the plan that was pinned
        // after the window's settings have moved on.
        const miretan::Scenario pinned = window_->CurrentScenario();
        SetRegistrations(QStringLiteral("3"));
        const miretan::Scenario current = window_->CurrentScenario();

        bool shown = false;
        window_->onDialog = [&](QDialog& dialog) {
            auto* compare = qobject_cast<miretan::CompareDialog*>(&dialog);
            QVERIFY(compare);
            QVERIFY(compare->Comparison().has_value());
            QVERIFY(In<QPushButton>(dialog, "ComparePinnedButton")->isEnabled());
            const QTableWidget& table = compare->Table();
            QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Показатель"));
            for (const int month : {1, 6, 12}) {
                const std::string a = Income(current, month);
                const std::string b = Income(pinned, month);
                QCOMPARE(ComparedCell(table, "Общий доход лидера", QStringLiteral("A"), month),
                         Text(a));
                QCOMPARE(ComparedCell(table, "Общий доход лидера", QStringLiteral("B"), month),
                         Text(b));
                // Where no difference can be formed the cell is expected to be empty.
                QCOMPARE(ComparedCell(table, "Общий доход лидера", QStringLiteral("B − A"), month),
                         Text(miretan::Difference(a, b).value_or("")));
            }
            // Guards the comparison itself: with equal incomes, swapped A and B rows would pass
            // unnoticed.
            QVERIFY(Income(current, 12) != Income(pinned, 12));
            QVERIFY(In<QLabel>(dialog, "ComparedPlansCaption")
                        ->text()
                        .contains(QStringLiteral("Закреплённый план")));
            shown = true;
        };
        ClickSetting("ComparePlansButton");
        QVERIFY(shown);
        QVERIFY(window_->errors.isEmpty());
        // The pin must keep the old settings; if it followed the window's edits, the two scenarios
        // would be the same here.
        QVERIFY(!miretan::SameScenario(*window_->PinnedScenario(), current));
    }

    void pinningSaysItHappened() {
        auto* caption = FindSetting<QLabel>("PinnedPlanCaption");
        // isVisible() is true only when all of a widget's parents are visible too, so the tab page
        // is brought to the front before the caption is checked.
        Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>("TabSheet2"));
        QVERIFY(caption->text().isEmpty());
        ClickSetting("PinPlanButton");
        // Anchored at both ends with two digits for each part: a time written 09:05:00 matches,
        // 9:05:00 does not, and neither does any text after it.
        const QRegularExpression said(QStringLiteral("^План закреплён в \\d\\d:\\d\\d:\\d\\d$"));
        QVERIFY2(said.match(caption->text()).hasMatch(), qPrintable(caption->text()));
        QVERIFY(caption->isVisible());
        QVERIFY(caption->width() >= caption->sizeHint().width());  // not cut
        QVERIFY(window_->PinnedScenario().has_value());
    }

    void breakEvenMonthsStandInRowsOfTheirOwn() {
        ClickSetting("PinPlanButton");
        SetRegistrations(QStringLiteral("1"));  // a plan that pays back later, or never
        const miretan::Scenario current = window_->CurrentScenario();
        const miretan::Scenario pinned = *window_->PinnedScenario();
        // The two rows can be told apart only if their months differ; otherwise a table with A and
        // B exchanged would still pass.
        QVERIFY(BreakEven(current) != BreakEven(pinned));
        bool shown = false;
        window_->onDialog = [&](QDialog& dialog) {
            // The callback replaces the modal loop that would have shown the dialog, so it is
            // shown here: the visibility and row positions checked below depend on it.
            Show(dialog);
            auto* compare = qobject_cast<miretan::CompareDialog*>(&dialog);
            const QTableWidget& months = compare->Table();
            for (int row = 0; row < months.rowCount(); ++row)
                QVERIFY(months.item(row, 0)->text() != QStringLiteral("Окупаемость"));
            const QTableWidget& breakEven = compare->BreakEvenTable();
            QVERIFY(breakEven.isVisible());
            QCOMPARE(breakEven.rowCount(), 2);
            QCOMPARE(breakEven.horizontalHeaderItem(1)->text(),
                     QStringLiteral("Окупаемость, месяц"));
            QCOMPARE(breakEven.item(0, 0)->text(), QStringLiteral("A"));
            QCOMPARE(breakEven.item(0, 1)->text(), BreakEven(current));
            QCOMPARE(breakEven.item(1, 0)->text(), QStringLiteral("B"));
            QCOMPARE(breakEven.item(1, 1)->text(), BreakEven(pinned));
            QVERIFY(AllRowsInSight(breakEven));
            shown = true;
        };
        ClickSetting("ComparePlansButton");
        QVERIFY(shown);
    }

    // The third row types 4 and then 2, the value the file holds, and expects the plain file name
    // again: the mark follows from comparing contents, not from an edit having happened. In the
    // last row the file exists but is not opened, so the plan has no file name to show.
    void windowsPlanIsNamedChangedWhenItDiffersFromItsFile_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("registrations");  // typed one after the other
        QTest::addColumn<QString>("nameA");
        QTest::newRow("as filed") << true << QStringList() << QStringLiteral("plan1.mpplan");
        QTest::newRow("registrations changed")
            << true << QStringList{QStringLiteral("4")} << QStringLiteral("plan1.mpplan (изменён)");
        QTest::newRow("changed and changed back")
            << true << QStringList{QStringLiteral("4"), QStringLiteral("2")}
            << QStringLiteral("plan1.mpplan");
        QTest::newRow("no file") << false << QStringList{QStringLiteral("4")}
                                 << QStringLiteral("Текущий план");
    }
    void windowsPlanIsNamedChangedWhenItDiffersFromItsFile() {
        QFETCH(bool, opened);
        QFETCH(QStringList, registrations);
        QFETCH(QString, nameA);
        miretan::Scenario filed = miretan::DefaultScenario();
        filed.tables.BaseValuesTable.SetCell(miretan::kValueColumn,
                                             miretan::kRegistrationsPerMonthRow, "2");
        const QString path = folder_.filePath(QStringLiteral("plan1.mpplan"));
        miretan::SaveScenarioFile(filed, miretan::CorePath(path));
        window_->openName = path;
        if (opened) ClickSetting("OpenPlanButton");
        for (const QString& text : registrations) SetRegistrations(text);

        // Copied out of the dialog so that the errors can be checked first; a refused file then
        // shows its message instead of a puzzling caption mismatch.
        QString caption;
        window_->onDialog = [&](QDialog& dialog) {
            window_->openName = path;
            QTest::mouseClick(In<QPushButton>(dialog, "CompareFileButton"), Qt::LeftButton);
            caption = In<QLabel>(dialog, "ComparedPlansCaption")->text();
        };
        ClickSetting("ComparePlansButton");
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
        QCOMPARE(caption, QStringLiteral("A: %1, B: plan1.mpplan").arg(nameA));
    }

    void comparisonTakesAPlanFile() {
        miretan::Scenario other = miretan::DefaultScenario();
        // Shorter than the window's 12 months, so the comparison has to cover plans of unequal
        // length: B keeps its 6 months while the table spans 12.
        other.months = 6;
        const QString path = folder_.filePath(QStringLiteral("other.mpplan"));
        miretan::SaveScenarioFile(other, miretan::CorePath(path));
        const QString bad = folder_.filePath(QStringLiteral("bad.mpplan"));
        QFile broken(bad);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("[]");
        broken.close();

        window_->onDialog = [&](QDialog& dialog) {
            auto* compare = qobject_cast<miretan::CompareDialog*>(&dialog);
            QVERIFY(!compare->Comparison().has_value());  // nothing pinned, nothing shown
            QVERIFY(!In<QPushButton>(dialog, "ComparePinnedButton")->isEnabled());
            window_->openName = path;
            QTest::mouseClick(In<QPushButton>(dialog, "CompareFileButton"), Qt::LeftButton);
            QVERIFY(compare->Comparison().has_value());
            QCOMPARE(compare->Comparison()->b.figures.months, 6);
            QCOMPARE(compare->Comparison()->months, 12);  // the wider plan's months
            const QStringList header = [&] {
                QStringList texts;
                for (int c = 0; c < compare->Table().columnCount(); ++c)
                    texts << compare->Table().horizontalHeaderItem(c)->text();
                return texts;
            }();
            QCOMPARE(header.last(), QStringLiteral("Итого"));

            window_->openName = bad;  // a refused file keeps the comparison shown
            compare->OnChooseFile();
            QCOMPARE(window_->errors.size(), 1);
            QVERIFY(window_->errors.constFirst().contains(QStringLiteral("bad.mpplan")));
            QCOMPARE(compare->Comparison()->b.figures.months, 6);
        };
        ClickSetting("ComparePlansButton");
        // A failed check in the callback does not show whether it ran at all; the count proves
        // that exactly one dialog was opened.
        QCOMPARE(window_->dialogs, 1);
    }

    void goalSeekFindsTheLeastRegistrationsAndApplies() {
        // The answer by a scan of the whole range with the core's own runs.
        const miretan::Scenario base = window_->CurrentScenario();
        std::optional<int> expected;
        // Counts upwards and stops at the first value that reaches 50000 in month 12, so the
        // result is the least one. The bounds match the dialog's default range, checked below;
        // with other bounds the two answers could differ rightly.
        for (int registrations = 0; registrations <= 100 && !expected; ++registrations) {
            miretan::Scenario trial = base;
            miretan::SetLever(trial, miretan::Lever::Registrations, registrations);
            miretan::PlanRunner runner(trial);
            if (runner.Run() &&
                miretan::ParseDecimal(runner.Figures().At(miretan::MoneyRow::Income, 12).text) >=
                    50000)
                expected = registrations;
        }
        QVERIFY(expected.has_value());

        window_->onDialog = [&](QDialog& dialog) {
            Show(dialog);
            auto* seek = qobject_cast<miretan::GoalSeekDialog*>(&dialog);
            QVERIFY(seek);
            QCOMPARE(In<QSpinBox>(dialog, "GoalMonthBox")->value(), 12);
            QCOMPARE(In<QLineEdit>(dialog, "GoalRangeLowEdit")->text(), QStringLiteral("0"));
            QCOMPARE(In<QLineEdit>(dialog, "GoalRangeHighEdit")->text(), QStringLiteral("100"));
            In<QLineEdit>(dialog, "GoalAmountEdit")->setText(QStringLiteral("50000"));
            // There is nothing to apply before a search has given an answer.
            QVERIFY(!In<QPushButton>(dialog, "GoalApplyButton")->isEnabled());
            QTest::mouseClick(In<QPushButton>(dialog, "GoalSeekRunButton"), Qt::LeftButton);
            QVERIFY(seek->Result().has_value());
            QCOMPARE(seek->Result()->value, std::optional<long long>(*expected));
            QVERIFY(seek->Result()->exact);
            QVERIFY(In<QLabel>(dialog, "GoalAnswerCaption")
                        ->text()
                        .endsWith(QStringLiteral(": %1").arg(*expected)));
            // The plan for the answer, as the run lays it out.
            miretan::Scenario answer = base;
            miretan::SetLever(answer, miretan::Lever::Registrations, *expected);
            miretan::PlanRunner runner(answer);
            QVERIFY(runner.Run());
            const auto& plan = *In<QTableWidget>(dialog, "GoalPlanTable");
            // The table leaves out the runner's row 0, so runner row r is table row r - 1. If the
            // runner had 14 rows, its last row 13 would be table row 12. Columns are not shifted:
            // month 12 is column 12 in both.
            QCOMPARE(plan.rowCount(), runner.Plan().RowCount() - 1);
            const int last = runner.Plan().RowCount() - 1;
            QCOMPARE(plan.item(last - 1, 12)->text(), Text(runner.Plan().GetCell(12, last)));
            // The goal's figure, the last row's month 12, is in sight and the current cell.
            QTableWidgetItem* goal = plan.item(last - 1, 12);
            QVERIFY(plan.viewport()->rect().contains(plan.visualItemRect(goal)));
            // The first cell of the same row must be visible together with month 12, so the figure
            // can be read next to its label.
            QVERIFY(plan.viewport()->rect().contains(plan.visualItemRect(plan.item(last - 1, 0))));
            QCOMPARE(plan.currentItem(), goal);

            QTest::mouseClick(In<QPushButton>(dialog, "GoalApplyButton"), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        };
        ClickSetting("GoalSeekButton");
        // Read after the click has returned, when the window has dealt with the accepted dialog;
        // the setting must hold the scanned answer.
        QCOMPARE(Text(window_->Settings().BaseValuesTable.GetCell(
                     miretan::kValueColumn, miretan::kRegistrationsPerMonthRow)),
                 QString::number(*expected));
        QVERIFY(window_->isWindowModified());
        QVERIFY(window_->errors.isEmpty());
    }

    void goalSeekOverAmountsAndOutOfReach() {
        window_->onDialog = [&](QDialog& dialog) {
            auto* seek = qobject_cast<miretan::GoalSeekDialog*>(&dialog);
            In<QComboBox>(dialog, "GoalTargetBox")->setCurrentIndex(1);  // break-even
            In<QSpinBox>(dialog, "GoalMonthBox")->setValue(3);
            In<QComboBox>(dialog, "GoalLeverBox")->setCurrentIndex(2);  // the start sum
            QCOMPARE(In<QLineEdit>(dialog, "GoalRangeHighEdit")->text(), QStringLiteral("2000,00"));
            seek->OnSeek();
            QVERIFY(seek->Result().has_value() && seek->Result()->value.has_value());
            // The least start sum: one cent less misses the goal.
            const long long cents = *seek->Result()->value;
            // Keeps cents - 1 from going below zero in the trial that follows.
            QVERIFY(cents > 0);
            miretan::Scenario below = window_->CurrentScenario();
            miretan::SetLever(below, miretan::Lever::StartSum, cents - 1);
            miretan::PlanRunner runner(below);
            // A failed run, a plan that never breaks even and one that does so after month 3 all
            // count as missing the goal.
            const bool reached = runner.Run() && runner.Figures().breakEvenMonth &&
                                 *runner.Figures().breakEvenMonth <= 3;
            QVERIFY(!reached);

            In<QComboBox>(dialog, "GoalTargetBox")->setCurrentIndex(0);
            In<QSpinBox>(dialog, "GoalMonthBox")->setValue(12);
            In<QLineEdit>(dialog, "GoalAmountEdit")->setText(QStringLiteral("1000000000"));
            In<QComboBox>(dialog, "GoalLeverBox")->setCurrentIndex(0);
            In<QLineEdit>(dialog, "GoalRangeHighEdit")->setText(QStringLiteral("5"));
            seek->OnSeek();
            // The outer optional is filled because a search was made; the inner one is empty
            // because no value in the range reached the goal.
            QVERIFY(!seek->Result()->value.has_value());
            QCOMPARE(In<QLabel>(dialog, "GoalAnswerCaption")->text(),
                     QStringLiteral("Цель не достигается в диапазоне."));
            QVERIFY(!In<QPushButton>(dialog, "GoalApplyButton")->isEnabled());

            In<QLineEdit>(dialog, "GoalRangeHighEdit")->setText(QStringLiteral("x"));
            seek->OnSeek();
            QCOMPARE(window_->errors.size(), 1);

            // Registrations are run one by one: a range of millions is refused at once, with a
            // message, instead of keeping the window busy for ever.
            auto* high = In<QLineEdit>(dialog, "GoalRangeHighEdit");
            // Selected so that the typed digits replace the "x" left from the step before;
            // otherwise they would be added to it and the text would be refused as no number, not
            // for the size of the range.
            high->selectAll();
            QTest::keyClicks(high, QStringLiteral("1000000000000000"));
            QTest::mouseClick(In<QPushButton>(dialog, "GoalSeekRunButton"), Qt::LeftButton);
            QCOMPARE(window_->errors.size(), 2);
            QVERIFY2(window_->errors.constLast().contains(QStringLiteral("1000000")),
                     qPrintable(window_->errors.constLast()));
        };
        ClickSetting("GoalSeekButton");
        // The searches and refusals ended without Apply, so the window's plan must not count as
        // changed.
        QVERIFY(!window_->isWindowModified());
    }
};

MIRETAN_WINDOW_TEST_MAIN(ScenarioToolsTest)
#include "scenario_tools_test.moc"
