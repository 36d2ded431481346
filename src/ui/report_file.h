// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Отчёт PDF…»: the PDF report of the run the plan table shows, written by the report library
// like the workbook (whole or not at all), and Qt's own save dialog for it.

#include <QString>
#include <string>

#include "model/cell_table.h"
#include "report/plan_report.h"

class QWidget;

namespace miretan {

// Writes the report of `plan` as the last run left it (`stopMessage` the error box's text when
// it stopped, else ""), with the inputs that run was given. Returns "" or the error, which names
// the file and the cause.
QString WriteReportFile(const CellTable& plan, const ReportInputs& inputs,
                        const std::string& stopMessage, const QString& path);

// The report's path, proposing «МП» or the name chosen last (`lastName`, updated); "" when the
// user cancels.
QString AskReportName(QWidget* parent, QString& lastName);

}  // namespace miretan
