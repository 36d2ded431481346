// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Отчёт PDF…»: the PDF report of the run the plan table shows, written by the report library
// like the workbook (whole or not at all), and Qt's own save dialog for it.

#include <QString>
#include <string>

#include "calc/explanation.h"
#include "model/cell_table.h"
#include "report/plan_report.h"

class QWidget;

namespace miretan {

// Writes the report of `plan` as the last run left it (`stopMessage` the error box's text when
// it stopped, else ""), with the inputs that run was given; with `explanations` (that run's),
// the appendix «Как посчитано» explains the last month. Returns "" or the error, which names
// the file and the cause.
QString WriteReportFile(const CellTable& plan, const ReportInputs& inputs,
                        const std::string& stopMessage, const QString& path,
                        const ExplanationRecorder* explanations = nullptr);

// The report's path, proposing «МП» or the name chosen last (`lastName`, updated); "" when the
// user cancels. `explain` is the dialog's check box «Приложение „Как посчитано“».
QString AskReportName(QWidget* parent, QString& lastName, bool& explain);

}  // namespace miretan
