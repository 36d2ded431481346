// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_file.h"

#include <QDateTime>

#include "report/plan_report.h"
#include "save_dialog.h"

namespace miretan {

QString WriteReportFile(const CellTable& plan, const ReportInputs& inputs,
                        const std::string& stopMessage, const QString& path) {
    ReportContent content;
    content.plan = &plan;
    content.inputs = inputs;
    content.stopMessage = stopMessage;
    content.created = QDateTime::currentDateTime();
    return WritePlanReport(content, path);
}

QString AskReportName(QWidget* parent, QString& lastName) {
    return AskSaveFileName(parent,
                           {{QStringLiteral("Документы PDF (*.pdf)"), QStringLiteral("pdf")}},
                           QStringLiteral("МП"), lastName);
}

}  // namespace miretan
