// SPDX-License-Identifier: GPL-3.0-or-later
// miretan-plan-pdf: the PDF report and the chart's image for the plan command, behind C entry
// points.

#include "report/pdf_module.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "calc/plan_figures.h"
#include "report/chart_image.h"
#include "report/chart_model.h"
#include "report/interface_translation.h"
#include "report/plan_report.h"
#include "report/translated_words.h"

namespace {

// Qt's notes on a machine without a desktop session (no runtime folder, no display) are no
// concern of a command; its critical messages still reach stderr.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A QApplication on the offscreen platform when there is none: the fonts are measured, and a
// command needs no display for it.
std::unique_ptr<QApplication> OffscreenApplication() {
    if (QCoreApplication::instance()) return nullptr;
    qInstallMessageHandler(QuietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "miretan-plan";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

std::string NotSaved(const std::string& path, const std::exception& failure) {
    return QCoreApplication::translate("FileErrors", "Файл \"%1\" не сохранён: %2")
        .arg(QString::fromStdString(path), miretan::TranslatedMessage(failure))
        .toStdString();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int miretan_write_plan_pdf(
    const miretan::PdfModuleRequest* request, std::string* error) {
    using namespace miretan;
    try {
        const std::unique_ptr<QApplication> app = OffscreenApplication();
        UseLanguage(LanguageNamed(request->language).value_or(Language::Russian));
        ReportContent content;
        content.plan = request->plan;
        content.inputs = ReadReportInputs(*request->inputs, *request->settings);
        content.stopMessage = request->stopMessage;
        content.created = QDateTime::currentDateTime();
        content.explanations = request->explanations;
        const QString message = WritePlanReport(content, QString::fromStdString(request->path));
        if (message.isEmpty()) return 0;
        *error = message.toStdString();
    } catch (const std::exception& failure) {
        *error = NotSaved(request->path, failure);
    }
    return 1;
}

extern "C" __attribute__((visibility("default"))) int miretan_write_plan_chart(
    const miretan::ChartModuleRequest* request, std::string* error) {
    using namespace miretan;
    try {
        const std::unique_ptr<QApplication> app = OffscreenApplication();
        UseLanguage(LanguageNamed(request->language).value_or(Language::Russian));
        const PlanFigures figures = ReadPlanFigures(*request->plan, request->depth);
        // The chart page's chart, at the size asked for.
        const ChartModel chart = BuildChartModel(
            figures, nullptr, {}, QSizeF(request->width, request->height), StandardChartFonts());
        const QString message = SaveChartImage(chart, QString::fromStdString(request->path));
        if (message.isEmpty()) return 0;
        *error = message.toStdString();
    } catch (const std::exception& failure) {
        *error = NotSaved(request->path, failure);
    }
    return 1;
}
