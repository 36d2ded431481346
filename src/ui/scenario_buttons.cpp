// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario_buttons.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "widget_helpers.h"

namespace miretan {

namespace {

// The row of «Применить» (top 508, 34 high); the file buttons end before the premium box's
// right edge (569), the others start at the bonus box's left edge (584).
constexpr int kTop = 508;
constexpr int kHeight = 34;

QPushButton* Button(QWidget& page, const char* name, int left, int width, const QString& text,
                    QStyle::StandardPixmap icon) {
    auto* button = Make<QPushButton>(page, name, QRect(left, kTop, width, kHeight));
    button->setText(text);
    button->setIcon(button->style()->standardIcon(icon));
    button->setAutoDefault(true);
    return button;
}

}  // namespace

ScenarioButtons BuildScenarioButtons(QWidget& page) {
    ScenarioButtons b{};
    b.openButton = Button(page, "OpenPlanButton", 144, 124, QStringLiteral("Открыть…"),
                          QStyle::SP_DialogOpenButton);
    b.saveButton = Button(page, "SavePlanButton", 276, 124, QStringLiteral("Сохранить"),
                          QStyle::SP_DialogSaveButton);
    b.saveAsButton = Button(page, "SavePlanAsButton", 408, 161, QStringLiteral("Сохранить как…"),
                            QStyle::SP_DialogSaveButton);
    b.pinButton = Button(page, "PinPlanButton", 584, 124, QStringLiteral("Закрепить"),
                         QStyle::SP_DialogYesButton);
    b.compareButton = Button(page, "ComparePlansButton", 716, 124, QStringLiteral("Сравнить…"),
                             QStyle::SP_FileDialogContentsView);
    b.goalSeekButton = Button(page, "GoalSeekButton", 848, 124, QStringLiteral("Подбор…"),
                              QStyle::SP_FileDialogDetailedView);
    // To the bonus box's right edge (1185).
    b.pinnedCaption = Make<QLabel>(page, "PinnedPlanCaption", QRect(980, kTop, 205, kHeight));
    b.pinnedCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTabChain({b.openButton, b.saveButton, b.saveAsButton, b.pinButton, b.compareButton,
                 b.goalSeekButton});
    return b;
}

}  // namespace miretan
