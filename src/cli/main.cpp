// miretan-plan: the marketing plan from the command line, for people and scripts.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "cli/json_output.h"
#include "cli/plan_options.h"
#include "cli/table_output.h"
#include "model/errors.h"
#ifdef MIRETAN_WITH_EXPORT
#include "export/plan_workbook_chart.h"
#include "export/workbook_export.h"
#endif
#ifdef MIRETAN_WITH_REPORT
#include "cli/pdf_module_loader.h"
#endif

namespace {

using namespace miretan;

void Print(const CellTable& table, const PlanOptions& options, const SettingsTables& settings,
           const std::string& stopMessage = {}) {
    if (options.summary) {
        std::cout << FormatSummary(table, options.depth);
        std::cout.flush();
        return;
    }
    switch (options.format) {
        case OutputFormat::Tsv:
            std::cout << FormatTsv(table);
            break;
        case OutputFormat::Csv:
            std::cout << FormatCsv(table);
            break;
        case OutputFormat::Table:
            std::cout << FormatAligned(table);
            break;
        case OutputFormat::Json:
            std::cout << FormatJson(table, options, settings, stopMessage);
            break;
    }
    std::cout.flush();
}

// A table that did not reach its reader is a failure a script must see.
bool Written() {
    if (std::cout) return true;
    std::cerr << "miretan-plan: the table could not be written to the standard output\n";
    return false;
}

int Run(const PlanOptions& options) {
    SettingsTables settings;
    FillSettingsDefaults(settings);
    ApplyCellEdits(options.cells, settings);
    CellTable plan = MakePlanTable();
    const FixedRunInputs inputs(options.depth, options.months, options.motivation, options.newMode);
    PlanCalculation calculation(plan, settings, inputs);
    try {
        calculation.RunCalculation();
    } catch (const std::exception& error) {
        Print(plan, options, settings, ErrorBoxText(error));
        std::cerr << ErrorBoxText(error) << '\n';
        return 1;
    }
    Print(plan, options, settings);
    if (!Written()) return 1;
    if (options.xlsxPath) {
#ifdef MIRETAN_WITH_EXPORT
        try {
            ExportTableToWorkbook(plan, *options.xlsxPath, PlanWorkbookChart());
        } catch (const std::exception& error) {
            std::cerr << ErrorBoxText(error) << '\n';
            return 1;
        }
#else
        std::cerr << "This build of miretan-plan cannot write workbooks.\n";
        return 1;
#endif
    }
    if (options.pdfPath) {
#ifdef MIRETAN_WITH_REPORT
        const std::string error =
            WritePdfThroughModule({&plan, &inputs, &settings, {}, *options.pdfPath});
        if (!error.empty()) {
            std::cerr << ErrorBoxText(error) << '\n';
            return 1;
        }
#else
        std::cerr << "This build of miretan-plan cannot write reports.\n";
        return 1;
#endif
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    PlanOptions options;
    if (const auto error = ParsePlanOptions(args, options)) {
        std::cerr << "miretan-plan: " << error->message << "\n\n" << kPlanUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kPlanUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "miretan-plan " << MIRETAN_VERSION << '\n';
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << ErrorBoxText(error) << '\n';
        return 1;
    }
}
