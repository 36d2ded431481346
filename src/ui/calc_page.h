#pragma once
// The calculation page: the inputs of a run along the top, the plan table below them.

#include "grid_view.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace miretan {

class PictureLabel;

struct CalcPage {
    QPushButton* BitBtn3;
    QCheckBox* CheckBox1;
    QLabel* Label5;
    QComboBox* ComboBox2;
    QLabel* Label6;
    QComboBox* ComboBox3;
    QLabel* Label12;
    QLineEdit* Edit4;
    PictureLabel* Image1;
    PictureLabel* Image3;
    QPushButton* BitBtn2;
    PictureLabel* Image2;
    QGroupBox* GroupBox4;
    StringGrid* StringGrid4;
};

inline constexpr int kPlanBoxTop = 64;
inline constexpr int kPlanBoxWidth = 1161;
inline constexpr int kPlanGridInset = 16;

CalcPage BuildCalcPage(QWidget& page, CellTable& planTable);

}  // namespace miretan
