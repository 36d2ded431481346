// SPDX-License-Identifier: GPL-3.0-or-later
#include "goal_seek_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "calc/plan_figures.h"
#include "calc/run_defaults.h"
#include "error_box.h"
#include "report/plan_text.h"
#include "scenario/plan_runner.h"
#include "table_widget_fill.h"

namespace miretan {

namespace {

// The levers of the base-values table, in the order the plan's documents name them.
constexpr Lever kLevers[] = {Lever::Registrations, Lever::Turnover, Lever::StartSum};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Builds the exception and leaves the throw to the caller; the translated text travels as UTF-8 in
// what().
std::runtime_error Refusal(const QString& text) { return std::runtime_error(text.toStdString()); }

}  // namespace

// Keeps its own copy of the plan in base_, from which each search starts. Seek checks the fields,
// stores the search's outcome in result_ and, if there is a value, the changed plan in answer_;
// ShowAnswer then runs and shows that plan, and OnApply hands it to the caller's hook. Until then
// the caller's plan is not touched by the dialog.
GoalSeekDialog::GoalSeekDialog(QWidget* parent, Scenario base, Hooks hooks)
    : QDialog(parent),
      base_(std::move(base)),
      hooks_(std::move(hooks)),
      targetBox_(new QComboBox(this)),
      monthBox_(new QSpinBox(this)),
      amountCaption_(new QLabel(QCoreApplication::translate("GoalSeekDialog", "не &меньше"), this)),
      amountEdit_(new QLineEdit(QStringLiteral("50000"), this)),
      leverBox_(new QComboBox(this)),
      lowEdit_(new QLineEdit(this)),
      highEdit_(new QLineEdit(this)),
      seekButton_(
          new QPushButton(QCoreApplication::translate("GoalSeekDialog", "Подо&брать"), this)),
      answerCaption_(new QLabel(this)),
      planTable_(new QTableWidget(this)),
      applyButton_(
          new QPushButton(QCoreApplication::translate("GoalSeekDialog", "&Применить"), this)) {
    setObjectName(QStringLiteral("GoalSeekDialog"));
    setWindowTitle(QCoreApplication::translate("GoalSeekDialog", "Подбор"));
    resize(1100, 600);
    targetBox_->setObjectName(QStringLiteral("GoalTargetBox"));
    monthBox_->setObjectName(QStringLiteral("GoalMonthBox"));
    amountEdit_->setObjectName(QStringLiteral("GoalAmountEdit"));
    leverBox_->setObjectName(QStringLiteral("GoalLeverBox"));
    lowEdit_->setObjectName(QStringLiteral("GoalRangeLowEdit"));
    highEdit_->setObjectName(QStringLiteral("GoalRangeHighEdit"));
    seekButton_->setObjectName(QStringLiteral("GoalSeekRunButton"));
    answerCaption_->setObjectName(QStringLiteral("GoalAnswerCaption"));
    planTable_->setObjectName(QStringLiteral("GoalPlanTable"));
    applyButton_->setObjectName(QStringLiteral("GoalApplyButton"));

    targetBox_->addItem(
        QCoreApplication::translate("GoalSeekDialog", "«Общий доход лидера» в месяце"));
    targetBox_->addItem(
        QCoreApplication::translate("GoalSeekDialog", "Окупаемость не позже месяца"));
    // The goal's month cannot lie beyond the months the plan covers.
    monthBox_->setRange(kMinMonths, base_.months);
    monthBox_->setValue(base_.months);
    // The levers are named as the settings page names their cells.
    for (const Lever lever : kLevers)
        leverBox_->addItem(
            PlanText(base_.tables.BaseValuesTable.GetCell(0, *LeverBaseValuesRow(lever)))
                .simplified(),
            static_cast<int>(lever));
    // ShowAnswer enables it once there is an answer and its plan is on show.
    applyButton_->setEnabled(false);
    answerCaption_->setWordWrap(true);
    amountCaption_->setBuddy(amountEdit_);

    auto* target = new QHBoxLayout;
    target->addWidget(targetBox_);
    target->addWidget(monthBox_);
    target->addWidget(amountCaption_);
    target->addWidget(amountEdit_);
    target->addStretch(1);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QCoreApplication::translate("GoalSeekDialog", "от"), this));
    range->addWidget(lowEdit_);
    auto* highCaption = new QLabel(QCoreApplication::translate("GoalSeekDialog", "д&о"), this);
    highCaption->setBuddy(highEdit_);
    range->addWidget(highCaption);
    range->addWidget(highEdit_);
    range->addStretch(1);
    auto* form = new QFormLayout;
    // Each row's caption leads to its first field.
    for (const auto& [caption, row, field] :
         {std::tuple{QCoreApplication::translate("GoalSeekDialog", "&Цель:"),
                     static_cast<QLayout*>(target), static_cast<QWidget*>(targetBox_)},
          std::tuple{QCoreApplication::translate("GoalSeekDialog", "Подбира&ется:"),
                     static_cast<QLayout*>(nullptr), static_cast<QWidget*>(leverBox_)},
          std::tuple{QCoreApplication::translate("GoalSeekDialog", "&Диапазон:"),
                     static_cast<QLayout*>(range), static_cast<QWidget*>(lowEdit_)}}) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        // The lever row has a single field and so no layout; the other two rows are layouts of
        // several widgets, whose first field serves just as the label's buddy.
        if (row)
            form->addRow(label, row);
        else
            form->addRow(label, field);
    }
    auto* actions = new QHBoxLayout;
    actions->addWidget(seekButton_);
    actions->addWidget(answerCaption_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button of this role does not close the dialog by itself; OnApply does so after the hook
    // has succeeded.
    buttons->addButton(applyButton_, QDialogButtonBox::ApplyRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(actions);
    layout->addWidget(planTable_, 1);
    layout->addWidget(buttons);

    // Connected after the items were added, so filling the boxes calls neither handler. The target
    // needs no first call: it starts at the income goal, with the amount fields visible.
    connect(targetBox_, &QComboBox::currentIndexChanged, this, &GoalSeekDialog::OnTargetChosen);
    connect(leverBox_, &QComboBox::currentIndexChanged, this, &GoalSeekDialog::OnLeverChosen);
    connect(seekButton_, &QPushButton::clicked, this, &GoalSeekDialog::OnSeek);
    connect(applyButton_, &QPushButton::clicked, this, &GoalSeekDialog::OnApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    seekButton_->setDefault(true);
    // The first lever was chosen before the connection was made, so its default range is filled in
    // here.
    OnLeverChosen();
}

// The item's data holds the Lever as an int, which keeps the choice independent of the item's
// position and wording.
Lever GoalSeekDialog::ChosenLever() const {
    return static_cast<Lever>(leverBox_->currentData().toInt());
}

void GoalSeekDialog::OnTargetChosen() {
    // Index 0 is the income goal because it was added first; Seek relies on the same order. A
    // break-even goal has no amount, so its fields are hidden.
    const bool income = targetBox_->currentIndex() == 0;
    amountCaption_->setVisible(income);
    amountEdit_->setVisible(income);
}

// Replaces whatever was typed in the range, since bounds written for one lever need not suit
// another.
void GoalSeekDialog::OnLeverChosen() {
    const Lever lever = ChosenLever();
    const GoalSeekRange range = DefaultGoalSeekRange(lever);
    lowEdit_->setText(Text(LeverText(lever, range.low)));
    highEdit_->setText(Text(LeverText(lever, range.high)));
}

// Refusals thrown by Seek and failures of the search or of the plan's run all reach the user
// through showError.
void GoalSeekDialog::OnSeek() {
    RunHandler([this] { Seek(); }, hooks_.showError);
}

// The checks come before anything is cleared, so refused input leaves the previous answer shown
// and ready to apply. A range holds high - low + 1 whole values, hence the >= in the last check:
// exactly kMaxWholeGoalSeekRuns values are still accepted. Both bounds are known to be
// non-negative by then, so the subtraction cannot overflow.
void GoalSeekDialog::Seek() {
    const int month = monthBox_->value();
    const std::optional<Goal> goal = targetBox_->currentIndex() == 0
                                         ? IncomeGoal(month, amountEdit_->text().toStdString())
                                         : BreakEvenGoal(month);
    if (!goal)
        throw Refusal(
            QCoreApplication::translate("GoalSeekDialog", "Сумма цели \"%1\" не является числом")
                .arg(amountEdit_->text()));
    const Lever lever = ChosenLever();
    const std::optional<long long> low = ParseLeverValue(lever, lowEdit_->text().toStdString());
    const std::optional<long long> high = ParseLeverValue(lever, highEdit_->text().toStdString());
    // The tests for a missing bound come first because the others read the values. Equal bounds
    // pass and leave one value to try.
    if (!low || !high || *low < 0 || *low > *high)
        throw Refusal(QCoreApplication::translate("GoalSeekDialog",
                                                  "Диапазон от \"%1\" до \"%2\" не подходит")
                          .arg(lowEdit_->text(), highEdit_->text()));
    // Whole numbers are run one by one: the range bounds the runs, as the plan command's does.
    if (!LeverIsAmount(lever) && *high - *low >= kMaxWholeGoalSeekRuns)
        throw Refusal(QCoreApplication::translate(
                          "GoalSeekDialog",
                          "В диапазоне от \"%1\" до \"%2\" больше %3 целых значений: подбор "
                          "перебирает их по одному")
                          .arg(lowEdit_->text(), highEdit_->text())
                          .arg(kMaxWholeGoalSeekRuns));

    // The old answer goes before the search starts: if SeekGoal throws, answer_ stays empty and
    // Apply stays off.
    result_.reset();
    answer_.reset();
    applyButton_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on the way out, by return or by exception. Override cursors are stacked,
    // so the one set above needs exactly one restore. It lasts to the end of Seek and thus covers
    // the plan's run in ShowAnswer; after a throw it is undone before RunHandler reports, so the
    // error box has the normal cursor.
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;
    result_ = SeekGoal(base_, *goal, lever, GoalSeekRange{*low, *high},
                       std::max(1, QThread::idealThreadCount()));
    if (result_->value) {
        // The answer is a fresh copy of base_ with the lever's value set, so results of successive
        // searches do not pile up.
        answer_ = base_;
        SetLever(*answer_, lever, *result_->value);
    }
    ShowAnswer();
}

// Expects to be called straight from Seek, while leverBox_ still shows the lever that was
// searched; result_->value is read just when answer_ is set, and Seek sets the two together.
void GoalSeekDialog::ShowAnswer() {
    // clear() drops the items but keeps the table's size, so the rows and columns are removed
    // separately.
    planTable_->clear();
    planTable_->setRowCount(0);
    planTable_->setColumnCount(0);
    if (!answer_) {
        answerCaption_->setText(
            QCoreApplication::translate("GoalSeekDialog", "Цель не достигается в диапазоне."));
        return;
    }
    const Lever lever = ChosenLever();
    QString text = QStringLiteral("%1: %2").arg(leverBox_->currentText(),
                                                Text(LeverText(lever, *result_->value)));
    if (!result_->exact)
        text += QCoreApplication::translate("GoalSeekDialog", " (наименьшее найденное значение)");
    answerCaption_->setText(text);
    // The plan for the answer, as «Расчитать МП» would show it.
    PlanRunner runner(*answer_);
    runner.Run();
    FillTableWidget(*planTable_, runner.Plan());
    ShowGoalCell();
    // Comes last: if the plan's run throws, Apply stays disabled.
    applyButton_->setEnabled(true);
}

void GoalSeekDialog::ShowGoalCell() {
    // The plan is longer than the dialog and its «Общий доход лидера» is the last row: the
    // goal's month of that row is brought into sight and made the current cell, so that the
    // answer needs no scrolling. Both kinds of goal are about that row.
    const QString income = QString::fromUtf8(MoneyRowLabel(MoneyRow::Income));
    // Column 0 holds the labels, so month 5 is column 5. A shown plan may have fewer columns than
    // the goal's month: with month 24 and 13 columns, min(24, 12) picks column 12, the last one.
    const int column = std::min(monthBox_->value(), planTable_->columnCount() - 1);
    // Searching from the bottom meets the income row first; if no label matches, the current cell
    // is left alone.
    for (int row = planTable_->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* label = planTable_->item(row, 0);
        if (!label || label->text() != income) continue;
        QTableWidgetItem* goal = planTable_->item(row, column);
        planTable_->setCurrentItem(goal);
        planTable_->scrollToItem(goal, QAbstractItemView::EnsureVisible);
        return;
    }
}

void GoalSeekDialog::OnApply() {
    RunHandler(
        [this] {
            if (!answer_) return;
            // Applying comes before closing: if the hook throws, accept() is skipped and the
            // dialog stays open with its answer.
            hooks_.apply(*answer_);
            accept();
        },
        hooks_.showError);
}

}  // namespace miretan
