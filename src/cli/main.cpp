// SPDX-License-Identifier: GPL-3.0-or-later
// miretan-plan: the marketing plan from the command line, for people and scripts.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "calc/explanation.h"
#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "calc/plan_workbook_chart.h"
#include "cli/explain_output.h"
#include "cli/json_output.h"
#include "cli/plan_options.h"
#include "cli/scenario_commands.h"
#include "cli/table_output.h"
#include "export/workbook_module.h"
#include "miretan_version.h"
#include "model/errors.h"
#include "platform/console.h"
#include "platform/program_module.h"
#ifdef MIRETAN_WITH_REPORT
#include "cli/pdf_module_loader.h"
#endif

namespace {

using namespace miretan;

void Print(const CellTable& table, const PlanOptions& options, const RunInputs& inputs,
           const SettingsTables& settings, const std::string& stopMessage = {},
           const ExplainedCells* explained = nullptr) {
    if (options.summary) {
        std::cout << FormatSummary(table, inputs.Depth());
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
            std::cout << FormatJson(table, inputs, settings, stopMessage, explained);
            break;
    }
    if (explained && options.format != OutputFormat::Json)
        std::cout << FormatExplanationWords(table, *explained);
    std::cout.flush();
}

// A table that did not reach its reader is a failure a script must see.
bool Written() {
    if (std::cout) return true;
    std::cerr << "miretan-plan: the table could not be written to the standard output\n";
    return false;
}

// The workbook writer is a module, loaded only when a workbook is asked for.
bool WriteWorkbook(const CellTable& plan, const std::string& path) {
    std::string error;
    auto* write = platform::LoadProgramEntry<decltype(MiretanWriteWorkbook)>(kWorkbookModule,
                                                                             kWorkbookEntry, error);
    if (!write) {
        std::cerr << "miretan-plan: " << error << '\n';
        return false;
    }
    Words failure;
    if (write(plan, path.c_str(), PlanWorkbookChart(), failure)) return true;
    std::cerr << ErrorBoxText(RussianText(failure)) << '\n';
    return false;
}

// The workbook and the report of a completed run.
int WriteFiles(const PlanOptions& options, const CellTable& plan, const RunInputs& inputs,
               const SettingsTables& settings, const ExplanationRecorder* explanations = nullptr) {
    if (options.xlsxPath && !WriteWorkbook(plan, *options.xlsxPath)) return 1;
    if (options.pdfPath) {
#ifdef MIRETAN_WITH_REPORT
        PdfModuleRequest request{&plan, &inputs, &settings, {}, *options.pdfPath, {}};
        request.language = options.language;
        if (options.pdfExplain && explanations)
            request.explanations = MonthExplanationWords(plan, *explanations, plan.ColCount() - 1);
        const std::string error = WritePdfThroughModule(request);
        if (!error.empty()) {
            std::cerr << ErrorBoxText(error) << '\n';
            return 1;
        }
#else
        std::cerr << "This build of miretan-plan cannot write reports.\n";
        return 1;
#endif
    }
    if (options.chartPath) {
#ifdef MIRETAN_WITH_REPORT
        const std::string error =
            WriteChartThroughModule({&plan, inputs.Depth(), options.chartWidth, options.chartHeight,
                                     *options.chartPath, options.language});
        if (!error.empty()) {
            std::cerr << ErrorBoxText(error) << '\n';
            return 1;
        }
#else
        std::cerr << "This build of miretan-plan cannot draw charts.\n";
        return 1;
#endif
    }
    return 0;
}

// The run with its explanations recorded; the cells asked for are found in the finished table.
int RunExplained(const PlanOptions& options, PlanCalculation& calculation, const CellTable& plan,
                 const RunInputs& inputs, const SettingsTables& settings) {
    ExplanationRecorder recorder(settings);
    ExplainedCells explained;
    explained.recorder = &recorder;
    try {
        calculation.RunCalculation(&recorder);
    } catch (const std::exception& error) {
        explained.stopMessage = ErrorBoxText(error);
    }
    if (const auto error = ResolveExplainRequests(plan, options.explain, explained.cells)) {
        std::cerr << UsageErrorText(UsageError{*error});
        return 2;
    }
    Print(plan, options, inputs, settings, explained.stopMessage,
          options.explain.empty() ? nullptr : &explained);
    if (!explained.stopMessage.empty()) {
        std::cerr << explained.stopMessage << '\n';
        return 1;
    }
    if (!Written()) return 1;
    return WriteFiles(options, plan, inputs, settings, &recorder);
}

int Run(const PlanOptions& options) {
    if (options.scenario.mode == PlanMode::Compare) return RunComparison(options);
    const Scenario scenario = EffectiveScenario(options);
    if (const auto error = CheckMonthsOfPlan(options, scenario)) {
        std::cerr << UsageErrorText(*error);
        return 2;
    }
    if (!SaveRequestedScenario(options, scenario)) return 1;
    if (options.scenario.mode == PlanMode::GoalSeek) return RunGoalSeek(options, scenario);
    if (options.scenario.mode == PlanMode::Sweep) return RunSweepCommand(options, scenario);
    const SettingsTables& settings = scenario.tables;
    CellTable plan = MakePlanTable();
    const FixedRunInputs inputs = InputsOf(scenario);
    PlanCalculation calculation(plan, settings, inputs);
    if (!options.explain.empty() || options.pdfExplain)
        return RunExplained(options, calculation, plan, inputs, settings);
    try {
        calculation.RunCalculation();
    } catch (const std::exception& error) {
        Print(plan, options, inputs, settings, ErrorBoxText(error));
        std::cerr << ErrorBoxText(error) << '\n';
        return 1;
    }
    Print(plan, options, inputs, settings);
    if (!Written()) return 1;
    return WriteFiles(options, plan, inputs, settings);
}

// Whether the heap has some room left. When the address space is this close to full, the C++
// runtime may have found none for its emergency exception buffer, and then even bad_alloc
// cannot be thrown: the program would abort at its first failed allocation.
bool HeapHasRoom() {
    void* room = std::malloc(1 << 20);
    std::free(room);
    return room != nullptr;
}

int Main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    platform::UseBinaryStandardStreams();
    const std::vector<std::string> args = platform::Utf8Arguments(argc, argv);
    PlanOptions options;
    if (const auto error = ParsePlanOptions(args, options)) {
        std::cerr << UsageErrorText(*error);
        return 2;
    }
    if (options.help) {
        std::cout << kPlanUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "miretan-plan " << miretan::kVersion << '\n';
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << ErrorBoxText(error) << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Beyond a file-size limit a write fails (EFBIG) and is reported like any failed write,
    // instead of the signal ending the program.
    platform::IgnoreFileSizeSignal();
    // Also when the streams could not get their buffers: stdio needs none for this.
    const auto outOfMemory = [] {
        std::fputs("Out of memory.\n", stderr);
        return 1;
    };
    if (!HeapHasRoom()) return outOfMemory();
    try {
        return Main(argc, argv);
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}
