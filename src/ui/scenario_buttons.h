// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenario buttons of the settings page, in the free row beside «Применить»: the plan file
// (open, save, save as) under the premiums, the second plan (pin, compare) and the goal seek
// under the bonuses.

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
};

ScenarioButtons BuildScenarioButtons(QWidget& page);

}  // namespace miretan
