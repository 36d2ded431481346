// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scenario_commands.h"

#include <iostream>

#include "cli/table_output.h"
#include "model/errors.h"
#include "model/quoted_text.h"
#include "scenario/plan_batch.h"
#include "scenario/plan_comparison.h"
#include "scenario/scenario_file.h"

namespace miretan {

namespace {

// The overrides of the command line, on a scenario read from a file or the defaults.
void ApplyOverrides(const PlanOptions& options, Scenario& scenario) {
    // The override applies only when the option was typed. Without it options.depth still holds
    // its default, and copying that would overwrite the depth read from a plan file. Months and
    // motivation follow the same rule.
    if (options.depthSet) scenario.depth = options.depth;
    if (options.monthsSet) scenario.months = options.months;
    // There is no separate "set" flag here, so the command line can only turn the new mode on. A
    // plan file that already has it on keeps it.
    if (options.newMode) scenario.newMode = true;
    if (options.motivationSet) scenario.motivation = options.motivation;
    // The edits go into the tables the scenario already carries, so a cell that is not named keeps
    // its value from the plan file or the defaults.
    ApplyCellEdits(options.cells, scenario.tables);
}

std::string Formatted(const CellTable& table, OutputFormat format) {
    switch (format) {
        case OutputFormat::Tsv:
            return FormatTsv(table);
        case OutputFormat::Csv:
            return FormatCsv(table);
        // Json has no text form here and shares the aligned layout. RunComparison handles it
        // before calling, and CheckScenarioOptions refuses it for a goal seek or a sweep.
        case OutputFormat::Table:
        case OutputFormat::Json:
            break;
    }
    return FormatAligned(table);
}

// Gives the exit status of the output. The flush comes first because a failed write, such as to a
// full disk, may show in the stream state only once the buffer is written out.
int Printed() {
    std::cout.flush();
    if (std::cout) return 0;
    std::cerr << "miretan-plan: the table could not be written to the standard output\n";
    return 1;
}

int Threads(const PlanOptions& options) {
    return options.scenario.threads.value_or(DefaultThreadCount());
}

}  // namespace

Scenario EffectiveScenario(const PlanOptions& options) {
    Scenario scenario = options.scenario.scenarioPath
                            ? LoadScenarioFile(*options.scenario.scenarioPath)
                            : DefaultScenario();
    ApplyOverrides(options, scenario);
    return scenario;
}

// The dereferences of goal and measure rely on CheckScenarioOptions having accepted the options.
// With a plan of 10 months, the goal 'income:12>=X' is refused, since 12 > 10.
std::optional<EUsageError> CheckMonthsOfPlan(const PlanOptions& options, const Scenario& scenario) {
    const ScenarioOptions& s = options.scenario;
    if (s.mode == PlanMode::GoalSeek && s.goal->month > scenario.months)
        return EUsageError{"--goal '" + QuoteUserText(s.goalText) + "': month " +
                           std::to_string(s.goal->month) + " is beyond the plan's " +
                           std::to_string(scenario.months) + " months"};
    if (s.mode == PlanMode::Sweep && s.measure->kind == Measure::Kind::Income) {
        long long longest = scenario.months;
        // A swept month count replaces the scenario's own, so the top of that axis becomes the
        // limit even when it is lower. For a 12-month scenario with months=3..6, income:8 is
        // refused because 8 > 6.
        for (const SweepAxis& axis : SweepAxesOf(s))
            if (axis.lever == Lever::Months) longest = axis.high;
        if (s.measure->month > longest)
            return EUsageError{"--measure '" + QuoteUserText(s.measureName) + "': month " +
                               std::to_string(s.measure->month) +
                               " is beyond every plan of the sweep (at most " +
                               std::to_string(longest) + " months)"};
    }
    return std::nullopt;
}

bool SaveRequestedScenario(const PlanOptions& options, const Scenario& scenario) {
    if (!options.scenario.saveScenarioPath) return true;
    try {
        SaveScenarioFile(scenario, *options.scenario.saveScenarioPath);
        return true;
    } catch (const EScenarioError& error) {
        std::cerr << ErrorBoxText(error) << '\n';
        return false;
    }
}

int RunComparison(const PlanOptions& options) {
    const ScenarioOptions& s = options.scenario;
    Scenario a = LoadScenarioFile(s.compareA);
    Scenario b = LoadScenarioFile(s.compareB);
    // Both plans get the same overrides, so the differences left between them come from their
    // files.
    ApplyOverrides(options, a);
    ApplyOverrides(options, b);
    const PlanComparison comparison = ComparePlans(a, s.compareA, b, s.compareB);
    if (options.format == OutputFormat::Json)
        std::cout << ComparisonJson(comparison);
    else
        std::cout << Formatted(ComparisonTable(comparison), options.format);
    int status = Printed();
    // The table is already printed at this point. A plan that stopped early adds its message on
    // stderr and turns the status into 1, even if the output itself succeeded.
    for (const ComparedPlan* plan : {&comparison.a, &comparison.b}) {
        if (plan->error.empty()) continue;
        std::cerr << "miretan-plan: the run of \"" << QuoteUserText(plan->name)
                  << "\" stopped after " << plan->figures.completedMonths
                  << " completed months; the comparison covers the months both completed: "
                  << plan->error << '\n';
        status = 1;
    }
    return status;
}

// Needs options that passed CheckScenarioOptions: the goal and the varied lever are dereferenced
// without a test. The result is a value, a plain miss, or a failure in which each run stopped on
// an error.
int RunGoalSeek(const PlanOptions& options, const Scenario& scenario) {
    const ScenarioOptions& s = options.scenario;
    const Lever lever = *s.vary;
    const GoalSeekRange range = GoalSeekRangeOf(s);
    const GoalSeekResult result = SeekGoal(scenario, *s.goal, lever, range, Threads(options));
    const std::string rangeText = LeverText(lever, range.low) + ".." + LeverText(lever, range.high);
    // Every cent is run only where at most kMaxConfirmedCents of them lie below the value found.
    const std::string cents = std::to_string(kMaxConfirmedCents) + " cents";
    if (!result.value) {
        // Without the runs > 0 test, a search that ran nothing would compare 0 with 0 and be
        // reported as if each run had stopped.
        if (result.runs > 0 && result.stoppedRuns == result.runs) {
            std::cerr << "miretan-plan: the goal cannot be reached: every run stopped on an "
                         "error; the run with "
                      << LeverName(lever) << ' ' << LeverText(lever, result.firstStoppedValue)
                      << " stopped with: " << result.firstStopMessage << '\n';
            return 1;
        }
        std::cerr << "miretan-plan: the goal is not reached for " << LeverName(lever) << " in "
                  << rangeText
                  << (result.exact ? ""
                                   : " at the values run (the range holds more than " + cents +
                                         ", so not every cent was run)")
                  << '\n';
        if (result.stoppedRuns > 0)
            std::cerr << "miretan-plan: " << result.stoppedRuns << " of " << result.runs
                      << " runs stopped on an error; the run with " << LeverName(lever) << ' '
                      << LeverText(lever, result.firstStoppedValue)
                      << " stopped with: " << result.firstStopMessage << '\n';
        return 1;
    }
    // The value stands alone on stdout, so a script can read it directly. Remarks about the search
    // go to stderr, and an inexact value still counts as success.
    std::cout << LeverText(lever, *result.value) << '\n';
    if (!result.exact)
        std::cerr << "miretan-plan: the least value found; the values below it in " << rangeText
                  << " were not all run (more than " << cents << " lie below it)\n";
    return Printed();
}

int RunSweepCommand(const PlanOptions& options, const Scenario& scenario) {
    const ScenarioOptions& s = options.scenario;
    const std::vector<SweepAxis> axes = SweepAxesOf(s);
    const SweepResult result =
        RunSweep(scenario, axes, *s.measure, s.measureName, Threads(options));
    std::cout << Formatted(result.table, options.format);
    long long plans = 1;
    // The number of plans is the product of the axis sizes: axes with 3 and 4 values give 12
    // plans, the total against which the stopped runs are reported.
    for (const SweepAxis& axis : axes) plans *= static_cast<long long>(axis.Values().size());
    // This count is written even when it is zero. Stopped runs do not alter the exit status, which
    // depends on the output alone.
    std::cerr << "miretan-plan: " << result.stoppedRuns << " of " << plans
              << " runs stopped on an error\n";
    if (result.stoppedRuns == plans)
        std::cerr << "miretan-plan: every run stopped, so the table has no figures; the first "
                     "stopped with: "
                  << result.firstStopMessage << '\n';
    return Printed();
}

}  // namespace miretan
