// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings page: the five parameter tables in their group boxes, and the apply button.

#include "grid_view.h"
#include "settings/settings_tables.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace miretan {

struct SettingsPage {
    QGroupBox* baseValuesBox;
    StringGrid* baseValuesGrid;
    QGroupBox* volumeDiscountBox;
    StringGrid* volumeDiscountGrid;
    QGroupBox* premiumBox;
    StringGrid* premiumGrid;
    QPushButton* applyButton;
    QGroupBox* leaderBonusBox;
    QLabel* groupCountCaption;
    StringGrid* leaderBonusGrid;
    QGroupBox* extraBonusBox;
    StringGrid* extraBonusGrid;
    QLabel* languageCaption;  // «Язык / Language»
    QComboBox* languageBox;   // the interface's language, switched at once
};

SettingsPage BuildSettingsPage(QWidget& page, SettingsTables& tables);
// The row under the premiums' box («Применить», the plan-file and comparison buttons: every
// control of the page whose top is below the box as built) moves down as far as the box grows
// with its header row, so that the box never runs under it. Called once the page's controls
// are all made.
void KeepRowBelowPremiums(const SettingsPage& page);
// Every text of the page in the interface's language (at building and on a change of language).
void RetranslateSettingsPage(const SettingsPage& page);

}  // namespace miretan
