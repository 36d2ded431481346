// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Подбор…»: the least value of one lever (registrations a month, the monthly personal turnover
// or the start sum) in a range whose run reaches a target («Общий доход лидера» in month M at
// least X, or the break-even month at most M). The core's goal seek finds it; the dialog shows
// the answer and the plan for it, and «Применить» hands that plan's scenario to the window.

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "scenario/goal_seek.h"
#include "scenario/scenario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace miretan {

class GoalSeekDialog final : public QDialog {
    Q_OBJECT

public:
    struct Hooks {
        std::function<void(const Scenario& answer)> apply;  // «Применить»
        std::function<void(const std::exception&)> showError;
    };

    GoalSeekDialog(QWidget* parent, Scenario base, Hooks hooks);

    void OnSeek();  // «Подобрать»
    void OnApply();  // «Применить»: the answer's scenario to the window, and the dialog closes

    const std::optional<GoalSeekResult>& Result() const { return result_; }
    Lever ChosenLever() const;

private:
    void OnLeverChosen();  // the range's default for the lever
    void OnTargetChosen();
    void Seek();
    void ShowAnswer();
    void ShowGoalCell();  // the goal's row and month of the answer's plan, in sight

    Scenario base_;
    Hooks hooks_;
    std::optional<GoalSeekResult> result_;
    std::optional<Scenario> answer_;  // the base with the lever at the answer
    QComboBox* targetBox_;
    QSpinBox* monthBox_;
    QLabel* amountCaption_;
    QLineEdit* amountEdit_;
    QComboBox* leverBox_;
    QLineEdit* lowEdit_;
    QLineEdit* highEdit_;
    QPushButton* seekButton_;
    QLabel* answerCaption_;
    QTableWidget* planTable_;
    QPushButton* applyButton_;
};

}  // namespace miretan
