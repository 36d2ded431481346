// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario_buttons.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "widget_helpers.h"

namespace miretan {

namespace {

// Builds the settings page's row of plan buttons with the caption beside them, and words them.
// BuildScenarioButtons places the widgets at fixed positions, links their tab order and then calls
// RetranslateScenarioButtons, which can be called again on the same widgets after a change of
// language. Clicks are connected by the caller.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScenarioButtons)
};

// The row of «Применить» (top 508, 34 high); the file buttons end before the premium box's
// right edge (569), the others start at the bonus box's left edge (584).
constexpr int kTop = 508;
constexpr int kHeight = 34;

QPushButton* Button(QWidget& page, const char* name, int left, int width,
                    QStyle::StandardPixmap icon) {
    auto* button = Make<QPushButton>(page, name, QRect(left, kTop, width, kHeight));
    button->setIcon(button->style()->standardIcon(icon));
    // Outside a dialog this is off by default; with it, Enter presses the focused button as Space
    // does.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

ScenarioButtons BuildScenarioButtons(QWidget& page) {
    ScenarioButtons b{};
    // Neighbours stand 8 apart: 144 + 124 + 8 = 276, where the next button starts. A changed width
    // moves every button after it in its group.
    b.openButton = Button(page, "OpenPlanButton", 144, 124, QStyle::SP_DialogOpenButton);
    b.saveButton = Button(page, "SavePlanButton", 276, 124, QStyle::SP_DialogSaveButton);
    b.saveAsButton = Button(page, "SavePlanAsButton", 408, 161, QStyle::SP_DialogSaveButton);
    b.pinButton = Button(page, "PinPlanButton", 584, 124, QStyle::SP_DialogYesButton);
    b.compareButton =
        Button(page, "ComparePlansButton", 716, 124, QStyle::SP_FileDialogContentsView);
    b.goalSeekButton = Button(page, "GoalSeekButton", 848, 124, QStyle::SP_FileDialogDetailedView);
    // To the bonus box's right edge (1185).
    b.pinnedCaption = Make<QLabel>(page, "PinnedPlanCaption", QRect(980, kTop, 205, kHeight));
    b.pinnedCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Tab follows the row from left to right; the caption takes no focus and is left out.
    SetTabChain({b.openButton, b.saveButton, b.saveAsButton, b.pinButton, b.compareButton,
                 b.goalSeekButton});
    RetranslateScenarioButtons(b);
    return b;
}

// Sets texts only, so positions, icons and connections stay as they are. The caption's text is not
// touched here.
void RetranslateScenarioButtons(const ScenarioButtons& b) {
    // The letters after & differ across the six buttons (О, С, к, З, а, р), so each Alt key
    // reaches one of them; a new wording has to keep them distinct.
    b.openButton->setText(Texts::tr("&Открыть…"));
    b.saveButton->setText(Texts::tr("&Сохранить"));
    b.saveAsButton->setText(Texts::tr("Сохранить &как…"));
    b.pinButton->setText(Texts::tr("&Закрепить"));
    b.compareButton->setText(Texts::tr("Ср&авнить…"));
    b.goalSeekButton->setText(Texts::tr("Подбо&р…"));
    b.openButton->setAccessibleDescription(Texts::tr("Открыть файл плана (Ctrl+O)"));
    b.saveButton->setAccessibleDescription(Texts::tr("Сохранить план в его файл (Ctrl+S)"));
    b.saveAsButton->setAccessibleDescription(
        Texts::tr("Сохранить план в другой файл (Ctrl+Shift+S)"));
    b.pinButton->setAccessibleDescription(Texts::tr("Запомнить план для сравнения"));
    b.compareButton->setAccessibleDescription(
        Texts::tr("Сравнить план с закреплённым или с файлом"));
    b.goalSeekButton->setAccessibleDescription(Texts::tr("Подобрать значение для цели"));
}

}  // namespace miretan
