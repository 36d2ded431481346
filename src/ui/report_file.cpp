#include "report_file.h"

#include <QDateTime>

#include "save_dialog.h"
#if __has_include("report/plan_report.h")
#include "report/plan_report.h"
#define MIRETAN_WITH_PDF_REPORT
#endif

namespace miretan {

QString WriteReportFile(const CellTable& plan, const RunInputs& inputs,
                        const SettingsTables& settings, const std::string& stopMessage,
                        const QString& path) {
#ifdef MIRETAN_WITH_PDF_REPORT
    ReportContent content;
    content.plan = &plan;
    content.inputs = ReadReportInputs(inputs, settings);
    content.stopMessage = stopMessage;
    content.created = QDateTime::currentDateTime();
    return WritePlanReport(content, path);
#else
    // The report writer comes with the report library's PDF part; until then the button says so.
    (void)plan;
    (void)inputs;
    (void)settings;
    (void)stopMessage;
    return QStringLiteral("Файл \"%1\" не сохранён: эта сборка программы не пишет отчёты PDF")
        .arg(path);
#endif
}

QString AskReportName(QWidget* parent, QString& lastName) {
    return AskSaveFileName(parent,
                           {{QStringLiteral("Документы PDF (*.pdf)"), QStringLiteral("pdf")}},
                           QStringLiteral("МП"), lastName);
}

}  // namespace miretan
