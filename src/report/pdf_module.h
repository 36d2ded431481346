// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry points of the miretan-plan-pdf module, which the plan command loads with dlopen only
// when it is asked for a report or a chart, so that a plain run never loads Qt. This header is free
// of Qt; the module and the command are built together by one compiler, so C++ objects pass
// through.

#include <string>
#include <vector>

#include "calc/run_inputs.h"
#include "model/cell_table.h"
#include "platform/words.h"
#include "settings/settings_tables.h"

namespace miretan {

struct PdfModuleRequest {
    const CellTable* plan = nullptr;  // as the run left it
    const RunInputs* inputs = nullptr;
    const SettingsTables* settings = nullptr;
    std::string stopMessage;  // the error box's text when the run stopped, else ""
    std::string path;         // the report's file
    // The appendix «Как посчитано», one block of words per cell; empty: no appendix.
    std::vector<Words> explanations;
    std::string language = "ru";  // of the report's texts: "ru" or "en"
};

// Returns 0 when the report is written, else 1 with the message (naming the file and the
// cause) in *error. Creates a QApplication on the offscreen platform when there is none.
using WritePlanPdfFunction = int (*)(const PdfModuleRequest* request, std::string* error);
inline constexpr const char* kWritePlanPdfSymbol = "miretan_write_plan_pdf";
inline constexpr const char* kPdfModuleName = "miretan-plan-pdf";
#ifdef _WIN32
inline constexpr const char* kPdfModuleFile = "miretan-plan-pdf.dll";
#else
inline constexpr const char* kPdfModuleFile = "miretan-plan-pdf.so";
#endif

struct ChartModuleRequest {
    const CellTable* plan = nullptr;  // as a completed run left it
    int depth = 3;                    // the depth the run laid the table out for
    int width = 1200;                 // the picture's size in pixels
    int height = 600;
    std::string path;             // .png or .svg
    std::string language = "ru";  // of the chart's texts: "ru" or "en"
};

// The income chart as the window's chart page draws it, written whole or not at all. Returns 0
// when written, else 1 with the message (naming the file and the cause) in *error.
using WritePlanChartFunction = int (*)(const ChartModuleRequest* request, std::string* error);
inline constexpr const char* kWritePlanChartSymbol = "miretan_write_plan_chart";

}  // namespace miretan
