// SPDX-License-Identifier: GPL-3.0-or-later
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
    QPushButton* calculateButton;
    QCheckBox* newModeBox;
    QLabel* depthCaption;
    QComboBox* depthBox;
    QLabel* monthCountCaption;
    QComboBox* monthCountBox;
    QLabel* motivationCaption;
    QLineEdit* motivationEdit;
    PictureLabel* firstBanner;
    PictureLabel* secondBanner;
    QPushButton* exportButton;
    QPushButton* reportButton;  // «Отчёт PDF…»
    PictureLabel* infoPicture;
    QGroupBox* planBox;
    StringGrid* planGrid;
};

inline constexpr int kPlanBoxTop = 64;
inline constexpr int kPlanBoxWidth = 1161;
inline constexpr int kPlanGridInset = 16;

CalcPage BuildCalcPage(QWidget& page, CellTable& planTable);
// Every text of the page in the interface's language (at building and on a change of language).
void RetranslateCalcPage(const CalcPage& page);

}  // namespace miretan
