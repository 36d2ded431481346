// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scenario tools: «Закрепить» and «Сравнить…» with the pinned plan and with a plan
// file, «Подбор…» with its answer checked against a scan of the range, the plan for the answer
// and «Применить».

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "model/errors.h"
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

namespace {

class TestMainWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;

    QString openName;
    QStringList errors;
    std::function<void(QDialog&)> onDialog;  // drives the dialog instead of its modal loop
    int dialogs = 0;

protected:
    QString AskOpenScenarioName() override { return openName; }
    void ShowError(const std::exception& error) override {
        errors << QString::fromStdString(miretan::ErrorBoxText(error));
    }
    void RunDialog(QDialog& dialog) override {
        ++dialogs;
        if (onDialog) onDialog(dialog);
    }
};

// The text of the comparison table's row for a money row's A, B or B − A, in month `month`.
QString ComparedCell(const QTableWidget& table, const char* label, const QString& plan, int month) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0)->text() == QString::fromUtf8(label) &&
            table.item(row, 1)->text() == plan)
            return table.item(row, month + 1)->text();
    qFatal("no row %s %s", label, qPrintable(plan));
}

// The «Общий доход лидера» of month 12 of a scenario's plan, run by the core.
std::string Income(const miretan::Scenario& scenario, int month) {
    miretan::PlanRunner runner(scenario);
    if (!runner.Run()) return {};
    return runner.Figures().At(miretan::MoneyRow::Income, month).text;
}

template <typename T>
T* In(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

}  // namespace

class ScenarioToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<miretan::AboutWindow> about_;
    std::unique_ptr<TestMainWindow> window_;
    QTemporaryDir folder_;

    void Click(const char* name) {
        window_->SettingsControls();
        auto* button = window_->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void SetRegistrations(const QString& text) {
        QAbstractItemModel& model = *window_->SettingsControls().baseValuesGrid->model();
        QVERIFY(model.setData(
            model.index(miretan::kRegistrationsPerMonthRow, miretan::kValueColumn), text));
    }

private slots:
    void initTestCase() { miretan::ApplyLook(*qApp); }
    void init() {
        about_ = std::make_unique<miretan::AboutWindow>();
        window_ = std::make_unique<TestMainWindow>(*about_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        about_.reset();
    }

    void comparisonShowsThePlanAgainstThePinnedOne() {
        Click("PinPlanButton");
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
                QCOMPARE(ComparedCell(table, "Общий доход лидера", QStringLiteral("B − A"), month),
                         Text(miretan::Difference(a, b).value_or("")));
            }
            QVERIFY(Income(current, 12) != Income(pinned, 12));
            QVERIFY(!ComparedCell(table, "Окупаемость", QStringLiteral("A"), 0).isEmpty());
            QVERIFY(In<QLabel>(dialog, "ComparedPlansCaption")
                        ->text()
                        .contains(QStringLiteral("Закреплённый план")));
            shown = true;
        };
        Click("ComparePlansButton");
        QVERIFY(shown);
        QVERIFY(window_->errors.isEmpty());
        QVERIFY(!miretan::SameScenario(*window_->PinnedScenario(), current));
    }

    void comparisonTakesAPlanFile() {
        miretan::Scenario other = miretan::DefaultScenario();
        other.months = 6;
        const QString path = folder_.filePath(QStringLiteral("other.mpplan"));
        miretan::SaveScenarioFile(other, QFile::encodeName(path).toStdString());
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
        Click("ComparePlansButton");
        QCOMPARE(window_->dialogs, 1);
    }

    void goalSeekFindsTheLeastRegistrationsAndApplies() {
        // The answer by a scan of the whole range with the core's own runs.
        const miretan::Scenario base = window_->CurrentScenario();
        std::optional<int> expected;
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
            auto* seek = qobject_cast<miretan::GoalSeekDialog*>(&dialog);
            QVERIFY(seek);
            QCOMPARE(In<QSpinBox>(dialog, "GoalMonthBox")->value(), 12);
            QCOMPARE(In<QLineEdit>(dialog, "GoalRangeLowEdit")->text(), QStringLiteral("0"));
            QCOMPARE(In<QLineEdit>(dialog, "GoalRangeHighEdit")->text(), QStringLiteral("100"));
            In<QLineEdit>(dialog, "GoalAmountEdit")->setText(QStringLiteral("50000"));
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
            QCOMPARE(plan.rowCount(), runner.Plan().RowCount() - 1);
            const int last = runner.Plan().RowCount() - 1;
            QCOMPARE(plan.item(last - 1, 12)->text(), Text(runner.Plan().GetCell(12, last)));

            QTest::mouseClick(In<QPushButton>(dialog, "GoalApplyButton"), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        };
        Click("GoalSeekButton");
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
            QVERIFY(cents > 0);
            miretan::Scenario below = window_->CurrentScenario();
            miretan::SetLever(below, miretan::Lever::StartSum, cents - 1);
            miretan::PlanRunner runner(below);
            const bool reached = runner.Run() && runner.Figures().breakEvenMonth &&
                                 *runner.Figures().breakEvenMonth <= 3;
            QVERIFY(!reached);

            In<QComboBox>(dialog, "GoalTargetBox")->setCurrentIndex(0);
            In<QSpinBox>(dialog, "GoalMonthBox")->setValue(12);
            In<QLineEdit>(dialog, "GoalAmountEdit")->setText(QStringLiteral("1000000000"));
            In<QComboBox>(dialog, "GoalLeverBox")->setCurrentIndex(0);
            In<QLineEdit>(dialog, "GoalRangeHighEdit")->setText(QStringLiteral("5"));
            seek->OnSeek();
            QVERIFY(!seek->Result()->value.has_value());
            QCOMPARE(In<QLabel>(dialog, "GoalAnswerCaption")->text(),
                     QStringLiteral("Цель не достигается в диапазоне."));
            QVERIFY(!In<QPushButton>(dialog, "GoalApplyButton")->isEnabled());

            In<QLineEdit>(dialog, "GoalRangeHighEdit")->setText(QStringLiteral("x"));
            seek->OnSeek();
            QCOMPARE(window_->errors.size(), 1);
        };
        Click("GoalSeekButton");
        QVERIFY(!window_->isWindowModified());
    }
};

QTEST_MAIN(ScenarioToolsTest)
#include "scenario_tools_test.moc"
