// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's scenario tools: pinning a plan, the comparison and the goal seek.

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTime>

#include "chart_page.h"
#include "compare_dialog.h"
#include "core_path.h"
#include "error_box.h"
#include "goal_seek_dialog.h"
#include "main_window.h"
#include "scenario/scenario_file.h"

namespace miretan {

namespace {

// The window's plan as a comparison names it: its file's name, marked as changed when the plan
// differs from what the file holds (a file that can no longer be read differs as well), so that
// a plan compared with its own file is not named twice alike beside different figures.
QString ComparisonName(const QString& path, const Scenario& plan) {
    if (path.isEmpty()) return MainWindow::tr("Текущий план");
    const QString name = QFileInfo(path).fileName();
    bool asFiled = false;
    try {
        asFiled = SameScenario(LoadScenarioFile(CorePath(path)), plan);
    } catch (const std::exception&) {
        asFiled = false;  // gone or refused: the plan is not what the file holds
    }
    return asFiled ? name : MainWindow::tr("%1 (изменён)").arg(name);
}

}  // namespace

void MainWindow::ConnectScenarioTools() {
    connect(scenarioButtons_.pinButton, &QPushButton::clicked, this, [this] { OnPinScenario(); });
    connect(scenarioButtons_.compareButton, &QPushButton::clicked, this, [this] { OnCompare(); });
    connect(scenarioButtons_.goalSeekButton, &QPushButton::clicked, this, [this] { OnGoalSeek(); });
}

void MainWindow::OnPinScenario() {
    RunHandler(
        [this] {
            pinnedScenario_ = CurrentScenario();
            // The button itself stays as it is; the line beside the tools says it took effect,
            // with the time, so that a second press shows as well.
            pinnedAt_ = QTime::currentTime().toString(u"HH:mm:ss");
            ShowPinnedCaption();
        },
        [this](const std::exception& error) { ShowError(error); });
}

void MainWindow::ShowPinnedCaption() {
    if (!pinnedAt_.isEmpty())
        scenarioButtons_.pinnedCaption->setText(tr("План закреплён в %1").arg(pinnedAt_));
}

void MainWindow::OnCompare() {
    RunHandler(
        [this] {
            const Scenario current = CurrentScenario();
            const QString nameA = ComparisonName(scenarioPath_, current);
            CompareDialog::Hooks hooks;
            hooks.askFileName = [this] { return AskOpenScenarioName(); };
            hooks.showError = [this](const std::exception& error) { ShowError(error); };
            CompareDialog dialog(this, current, nameA, pinnedScenario_, std::move(hooks));
            RunDialog(dialog);
            // The chart draws the plan B last shown beside the plan's own income, from the
            // comparison's run of it.
            if (dialog.Comparison()) chartPage_->ShowComparison(dialog.Comparison()->b.figures);
        },
        [this](const std::exception& error) { ShowError(error); });
}

void MainWindow::OnGoalSeek() {
    RunHandler(
        [this] {
            GoalSeekDialog::Hooks hooks;
            hooks.apply = [this](const Scenario& answer) {
                RecordStep(MIRETAN_PHRASE("miretan::MainWindow", "подбор"),
                           [&] { ApplyScenario(answer); });
            };
            hooks.showError = [this](const std::exception& error) { ShowError(error); };
            GoalSeekDialog dialog(this, CurrentScenario(), std::move(hooks));
            RunDialog(dialog);
        },
        [this](const std::exception& error) { ShowError(error); });
}

}  // namespace miretan
