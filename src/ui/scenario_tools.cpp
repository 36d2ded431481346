// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's scenario tools: pinning a plan, the comparison and the goal seek.

#include <QFileInfo>
#include <QPushButton>

#include "chart_page.h"
#include "compare_dialog.h"
#include "error_box.h"
#include "goal_seek_dialog.h"
#include "main_window.h"

namespace miretan {

void MainWindow::ConnectScenarioTools() {
    connect(scenarioButtons_.pinButton, &QPushButton::clicked, this, [this] { OnPinScenario(); });
    connect(scenarioButtons_.compareButton, &QPushButton::clicked, this, [this] { OnCompare(); });
    connect(scenarioButtons_.goalSeekButton, &QPushButton::clicked, this, [this] { OnGoalSeek(); });
}

void MainWindow::OnPinScenario() {
    RunHandler([this] { pinnedScenario_ = CurrentScenario(); },
               [this](const std::exception& error) { ShowError(error); });
}

void MainWindow::OnCompare() {
    RunHandler(
        [this] {
            const QString nameA = scenarioPath_.isEmpty() ? QStringLiteral("Текущий план")
                                                          : QFileInfo(scenarioPath_).fileName();
            CompareDialog::Hooks hooks;
            hooks.askFileName = [this] { return AskOpenScenarioName(); };
            hooks.showError = [this](const std::exception& error) { ShowError(error); };
            CompareDialog dialog(this, CurrentScenario(), nameA, pinnedScenario_, std::move(hooks));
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
                ApplyScenario(answer);
                MarkScenarioChanged();
            };
            hooks.showError = [this](const std::exception& error) { ShowError(error); };
            GoalSeekDialog dialog(this, CurrentScenario(), std::move(hooks));
            RunDialog(dialog);
        },
        [this](const std::exception& error) { ShowError(error); });
}

}  // namespace miretan
