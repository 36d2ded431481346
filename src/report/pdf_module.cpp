// miretan-plan-pdf: the PDF report for the plan command, behind one C entry point.

#include "report/pdf_module.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "report/plan_report.h"

namespace {

// Qt's notes on a machine without a desktop session (no runtime folder, no display) are no
// concern of a command; its critical messages still reach stderr.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int miretan_write_plan_pdf(
    const miretan::PdfModuleRequest* request, std::string* error) {
    using namespace miretan;
    try {
        // The chart is a graphics widget: it needs a QApplication, and a command needs no
        // display for it.
        std::unique_ptr<QApplication> app;
        if (!QCoreApplication::instance()) {
            qInstallMessageHandler(QuietHandler);
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "miretan-plan";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QApplication>(argc, argv);
        }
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
        *error = "Файл \"" + request->path + "\" не сохранён: " + failure.what();
    }
    return 1;
}
