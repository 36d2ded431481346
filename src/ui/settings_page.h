#pragma once
// The settings page: the five parameter tables in their group boxes, and the apply button.

#include "grid_view.h"
#include "settings/settings_tables.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace miretan {

struct SettingsPage {
    QGroupBox* GroupBox1;
    StringGrid* StringGrid1;
    QGroupBox* GroupBox2;
    StringGrid* StringGrid2;
    QGroupBox* GroupBox3;
    StringGrid* StringGrid3;
    QPushButton* BitBtn1;
    QGroupBox* GroupBox5;
    QLabel* Label1;
    StringGrid* StringGrid5;
    QGroupBox* GroupBox6;
    StringGrid* StringGrid6;
};

SettingsPage BuildSettingsPage(QWidget& page, SettingsTables& tables);

}  // namespace miretan
