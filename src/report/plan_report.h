// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDF report of a plan run: A4 landscape; page 1 holds the title and the date, the inputs
// and the summary side by side across the top and the chart across the page's width below
// them; the pages after it the visible plan table with its header row repeated on each page.
// Every figure is a text of the plan table or of SummarizePlan; the fonts are embedded (DejaVu
// Sans), so the Cyrillic shows in any viewer.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

#include "calc/run_inputs.h"
#include "model/cell_table.h"
#include "platform/words.h"
#include "settings/settings_tables.h"

namespace miretan {

// What the run was given, as its controls and the base-value table hold it.
struct ReportInputs {
    int depth = 3;
    int months = 12;
    std::string motivation;
    bool newMode = false;
    // The base-value table's rows: registrations a month, the start sum, the monthly personal
    // turnover, each with its label as the settings page shows it.
    std::vector<std::pair<std::string, std::string>> baseValues;
};

ReportInputs ReadReportInputs(const RunInputs& inputs, const SettingsTables& settings);

struct ReportContent {
    const CellTable* plan = nullptr;  // the plan table as the run left it
    ReportInputs inputs;
    std::string stopMessage;  // the error box's text when the run stopped, else ""
    QDateTime created;        // printed as the report's date
    // The appendix «Как посчитано»: one block of words per explained cell; none, no appendix.
    std::vector<Words> explanations;
};

// The report's PDF bytes. Needs a QGuiApplication (the fonts are measured).
QByteArray RenderPlanReport(const ReportContent& content);

// Writes the report to `path` like the workbook: a temporary file beside it, read back and
// checked (a PDF header, the end-of-file marker), then renamed over it. Returns "" or the error,
// which names the file and the cause; a failure keeps an existing file.
QString WritePlanReport(const ReportContent& content, const QString& path);

}  // namespace miretan
