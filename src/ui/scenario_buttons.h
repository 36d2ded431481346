// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenario buttons of the settings page, in the free row beside «Применить»: the plan file
// (open, save, save as) under the premiums, the second plan (pin, compare) and the goal seek
// under the bonuses, and after them the line that says when the plan was pinned.

class QLabel;
class QPushButton;
class QWidget;

namespace miretan {

struct ScenarioButtons {
    QPushButton* openButton;
    QPushButton* saveButton;
    QPushButton* saveAsButton;
    QPushButton* pinButton;
    QPushButton* compareButton;
    QPushButton* goalSeekButton;
    QLabel* pinnedCaption;  // empty until «Закрепить» is pressed
};

ScenarioButtons BuildScenarioButtons(QWidget& page);
// Every text of the buttons in the interface's language (at building and on a change of language).
void RetranslateScenarioButtons(const ScenarioButtons& buttons);

}  // namespace miretan
