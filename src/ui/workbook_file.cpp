// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook_file.h"

#include <QCoreApplication>
#include <QDir>
#include <string>

#include "calc/plan_workbook_chart.h"
#include "core_path.h"
#include "export/workbook_module.h"
#include "model/errors.h"
#include "platform/program_module.h"
#include "report/plan_text.h"
#include "report/translated_words.h"

namespace miretan {

namespace {

// The sheet «Данные» in the interface's language: its labels through the one lookup of the
// plan's texts. The sheet «МП» keeps the plan's texts as they are.
WorkbookChart ShownWorkbookChart() {
    // The sheet starts as the module's own chart and only its captions are replaced, so fields not
    // named below keep what PlanWorkbookChart set.
    WorkbookChart chart = PlanWorkbookChart();
    auto shown = [](const std::string& text) { return PlanText(text).toStdString(); };
    chart.columnTitle =
        QCoreApplication::translate("DataSheet", "Доходы и расходы по месяцам").toStdString();
    // This title is looked up by its own plan text, so the old value has to be read before it is
    // overwritten.
    chart.lineTitle = shown(chart.lineTitle);
    chart.sheetName = QCoreApplication::translate("DataSheet", "Данные").toStdString();
    chart.monthAxis = QCoreApplication::translate("DataSheet", "Месяц").toStdString();
    chart.amountAxis = QCoreApplication::translate("DataSheet", "Сумма").toStdString();
    // The lambda captures nothing, so the chart can carry it out of this function and the writer
    // can still call it for further texts.
    chart.shownText = shown;
    return chart;
}

}  // namespace

// Tells three failures apart: the module is not found, it is found but does not load, or it runs
// and reports an error itself. Each one becomes text for the box; an empty string means success.
QString WriteWorkbookFile(const CellTable& plan, const QString& path) {
    std::string reason;
    bool found = false;
    // decltype takes only the type of MiretanWriteWorkbook and never uses the function, so the
    // call is type-checked without linking the module.
    auto* write = platform::LoadProgramEntry<decltype(MiretanWriteWorkbook)>(
        kWorkbookModule, kWorkbookEntry, reason, &found);
    if (!write) {
        // Both names go into one arg call, which fills the markers in a single pass: a "%2" within
        // the file's own name stays as it is.
        const QString file = QDir::toNativeSeparators(path);
        const QString module = QString::fromStdString(platform::ProgramModuleFile(kWorkbookModule));
        if (!found)
            return QCoreApplication::translate(
                       "WorkbookFile",
                       "Файл «%1» не сохранён: модуль записи книг %2 не найден рядом с программой. "
                       "Установите программу заново.")
                .arg(file, module);
        // Only this text quotes the loader's reason, as the third argument.
        return QCoreApplication::translate(
                   "WorkbookFile",
                   "Файл «%1» не сохранён: модуль записи книг %2 не загружается (%3).")
            .arg(file, module, QString::fromStdString(reason));
    }
    // Filled by the writer when it returns false, then translated into the interface's language.
    Words error;
    if (write(plan, CorePath(path).c_str(), ShownWorkbookChart(), error)) return {};
    return QString::fromStdString(ErrorBoxText(TranslatedText(error)));
}

}  // namespace miretan
