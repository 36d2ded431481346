// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_file.h"

#include <QCoreApplication>
#include <QDateTime>

#include "report/plan_report.h"
#include "save_dialog.h"

namespace miretan {

// Gathers what a run left into a ReportContent for WritePlanReport, whose answer is returned
// unchanged, and asks for the report's name through the shared save dialog.
QString WriteReportFile(const CellTable& plan, const ReportInputs& inputs,
                        const std::string& stopMessage, const QString& path,
                        const ExplanationRecorder* explanations) {
    ReportContent content;
    content.plan = &plan;
    content.inputs = inputs;
    content.stopMessage = stopMessage;
    content.created = QDateTime::currentDateTime();
    // Columns count from 0: in a table of 13 columns the last month is column 12.
    if (explanations)
        content.explanations = MonthExplanationWords(plan, *explanations, plan.ColCount() - 1);
    return WritePlanReport(content, path);
}

QString AskReportName(QWidget* parent, QString& lastName, bool& explain) {
    // On cancel both `lastName` and `explain` keep the values they came with.
    return AskSaveFileName(
        parent,
        {{QCoreApplication::translate("MainWindow", "Документы PDF (*.pdf)"),
          QStringLiteral("pdf")}},
        QCoreApplication::translate("MainWindow", "МП"), lastName,
        {QCoreApplication::translate("ReportDialog", "&Приложение «Как посчитано»"), &explain});
}

}  // namespace miretan
