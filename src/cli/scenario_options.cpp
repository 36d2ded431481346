// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scenario_options.h"

#include <cstdlib>

#include "cli/plan_options.h"
#include "model/quoted_text.h"
#include "scenario/plan_batch.h"

namespace miretan {

namespace {

// Turns the scenario options of the command line into checked settings in two stages.
// ParseScenarioOption takes one option at a time and keeps range and sweep texts as typed, because
// their meaning depends on options that may come later. CheckScenarioOptions must run once all are
// read: it tests the combinations, parses the kept texts and may fill in the thread count.
// SweepAxesOf and GoalSeekRangeOf then parse the same texts again and ignore errors, so they
// depend on that check having passed. Both stages share ParseRange and ParseSweep.
struct Bounds {
    long long low, high;
};

// The values a lever may take on the command line, where the run's own inputs limit them.
std::optional<Bounds> LimitsOf(Lever lever) {
    // Both ends are inclusive, so depth 3 and depth 12 are accepted. Levers without an entry here
    // are held only by the other checks in ParseRange.
    if (lever == Lever::Depth) return Bounds{3, 12};
    if (lever == Lever::Months) return Bounds{1, 12};
    return std::nullopt;
}

// "LO..HI" in the lever's units.
std::optional<EUsageError> ParseRange(const std::string& option, Lever lever,
                                      const std::string& text, long long& low, long long& high) {
    // Built up front because two returns share it: a text without ".." and an end that does not
    // parse.
    const EUsageError bad{
        option + " '" + QuoteUserText(text) + "': expected LO..HI with " +
        (LeverIsAmount(lever) ? "amounts (at most two decimals)" : "whole numbers") + " for " +
        LeverName(lever)};
    // The first ".." separates the ends. In "3..9" it stands at position 1, so LO is "3" and HI
    // starts at position 3 with "9".
    const size_t dots = text.find("..");
    if (dots == std::string::npos) return bad;
    const auto lo = ParseLeverValue(lever, std::string_view(text).substr(0, dots));
    const auto hi = ParseLeverValue(lever, std::string_view(text).substr(dots + 2));
    if (!lo || !hi) return bad;
    // Equal ends pass, giving a range of a single value.
    if (*lo > *hi) return EUsageError{option + " '" + QuoteUserText(text) + "': LO is above HI"};
    // A count or an amount typed below zero is a value the plan does not know.
    if (*lo < 0 &&
        (lever == Lever::Registrations || lever == Lever::StartSum || lever == Lever::Turnover))
        return EUsageError{option + " '" + QuoteUserText(text) + "': " + LeverName(lever) +
                           " cannot be negative"};
    // One end outside the limits is enough to refuse the range: depth 2..5 fails because 2 is
    // below 3.
    if (const auto limits = LimitsOf(lever); limits && (*lo < limits->low || *hi > limits->high))
        return EUsageError{option + " '" + QuoteUserText(text) + "': " + LeverName(lever) +
                           " runs from " + std::to_string(limits->low) + " to " +
                           std::to_string(limits->high)};
    // The outputs are written only after every check has passed, so on an error the caller's low
    // and high stay as they were.
    low = *lo;
    high = *hi;
    return std::nullopt;
}

// "NAME=LO..HI[:STEP]".
std::optional<EUsageError> ParseSweep(const std::string& text, SweepAxis& axis) {
    // If there is no '=', substr receives npos and takes the whole text. The lookup is still
    // valid, and the test below returns before equals + 1 is used.
    const size_t equals = text.find('=');
    const auto lever = LeverNamed(std::string_view(text).substr(0, equals));
    if (equals == std::string::npos || !lever)
        return EUsageError{"--sweep '" + QuoteUserText(text) +
                           "': expected NAME=LO..HI[:STEP], NAME one of registrations, "
                           "start-sum, turnover, depth, months, motivation"};
    axis.lever = *lever;
    std::string range = text.substr(equals + 1);
    // The step used when the text names none, in the units that ParseLeverValue returns.
    axis.step = LeverIsAmount(*lever) ? 100 : 1;
    // STEP has to be cut off before ParseRange sees the text, or it would be read as part of HI.
    // "depth=3..9:2" leaves the range "3..9" and step 2.
    if (const size_t colon = range.find(':'); colon != std::string::npos) {
        const auto step = ParseLeverValue(*lever, std::string_view(range).substr(colon + 1));
        // A zero step would later divide by zero where CheckScenarioOptions counts the values of
        // the axis, so only positive steps pass.
        if (!step || *step <= 0)
            return EUsageError{"--sweep '" + QuoteUserText(text) + "': STEP must be a positive " +
                               (LeverIsAmount(*lever) ? "amount" : "whole number")};
        axis.step = *step;
        range.resize(colon);
    }
    return ParseRange("--sweep", *lever, range, axis.low, axis.high);
}

std::string ThreadsRange() {
    return "a whole number from 1 to " + std::to_string(MaxThreadCount());
}

// Claims the mode for this command line. Asking for the same mode again is allowed, which lets
// --sweep appear twice; --goal after --sweep is refused.
std::optional<EUsageError> Mode(PlanOptions& options, PlanMode mode, const std::string& name) {
    if (options.scenario.mode != PlanMode::Plan && options.scenario.mode != mode)
        return EUsageError{name + " cannot be combined with --compare, --goal or --sweep"};
    options.scenario.mode = mode;
    return std::nullopt;
}

}  // namespace

OptionResult ParseScenarioOption(const std::string& name,
                                 const std::optional<std::string>& inlineValue,
                                 const std::vector<std::string>& args, std::size_t& i,
                                 PlanOptions& options) {
    // Gives the option's value, preferring the inline one. Otherwise it advances i, so the
    // caller's loop does not read the value as an option. Call it at most once per option: a
    // second call would consume another argument. With nothing left it returns nullopt and i stays
    // put.
    auto value = [&]() -> std::optional<std::string> {
        if (inlineValue) return inlineValue;
        if (i + 1 < args.size()) return args[++i];
        return std::nullopt;
    };
    ScenarioOptions& s = options.scenario;
    // An option counts as known until the last else of the chain says otherwise, so a known option
    // with a bad value still reports known together with its error.
    OptionResult result{true, std::nullopt};
    auto fail = [&](std::string message) {
        result.error = EUsageError{std::move(message)};
        return result;
    };
    // One file, one goal, one comparison: a second one would silently replace the first.
    const bool given = (name == "--scenario" && s.scenarioPath) ||
                       (name == "--save-scenario" && s.saveScenarioPath) ||
                       (name == "--compare" && s.mode == PlanMode::Compare) ||
                       (name == "--goal" && s.goal) || (name == "--vary" && s.vary) ||
                       (name == "--range" && s.rangeText) || (name == "--measure" && s.measure);
    // --sweep is absent from this test because two are allowed, and it has its own limit. A
    // repeated --threads replaces the earlier count, and the base-value options add one more edit
    // each.
    if (given) return fail(name + " is given twice");

    if (name == "--scenario" || name == "--save-scenario") {
        const auto text = value();
        if (!text || text->empty()) return fail(name + " needs a file name");
        (name == "--scenario" ? s.scenarioPath : s.saveScenarioPath) = *text;
    } else if (name == "--registrations" || name == "--start-sum" || name == "--turnover") {
        // These names are shorthand for cell edits. The text is stored unparsed and joins
        // options.cells, so it keeps its place among the other edits there and is applied with
        // them by ApplyCellEdits.
        const auto text = value();
        if (!text) return fail(name + " needs a text");
        const int row = name == "--registrations" ? kRegistrationsPerMonthRow
                        : name == "--start-sum"   ? kStartSumRow
                                                  : kMonthlyPersonalTurnoverRow;
        options.cells.push_back({SettingsTableId::BaseValues, kValueColumn, row, *text});
    } else if (name == "--compare") {
        if (inlineValue) return fail("--compare takes two file names: --compare A B");
        // Both names must exist before either is read. With --compare at index 0, args needs at
        // least 3 entries, for indexes 1 and 2.
        if (i + 2 >= args.size()) return fail("--compare needs two scenario files: --compare A B");
        if (auto error = Mode(options, PlanMode::Compare, name)) return fail(error->message);
        s.compareA = args[++i];
        s.compareB = args[++i];
    } else if (name == "--goal") {
        const auto text = value();
        if (!text) return fail("--goal needs 'income:M>=X' or 'break-even<=M'");
        s.goal = ParseGoal(*text);
        if (!s.goal)
            return fail("--goal '" + QuoteUserText(*text) +
                        "': expected 'income:M>=X' or 'break-even<=M', M from 1 to 12");
        s.goalText = *text;
        // The mode is set only after the goal has parsed, so GoalSeek mode implies that s.goal
        // holds a value. CheckMonthsOfPlan and RunGoalSeek rely on this.
        if (auto error = Mode(options, PlanMode::GoalSeek, name)) return fail(error->message);
    } else if (name == "--vary") {
        const auto text = value();
        const auto lever = text ? LeverNamed(*text) : std::nullopt;
        // LeverNamed also knows depth, months and motivation, which a sweep can vary but a goal
        // seek cannot. A missing value gets the same message as an unknown name.
        if (!lever || (*lever != Lever::Registrations && *lever != Lever::Turnover &&
                       *lever != Lever::StartSum))
            return fail("--vary must be registrations, turnover or start-sum");
        s.vary = lever;
    } else if (name == "--range") {
        const auto text = value();
        if (!text) return fail("--range needs LO..HI");
        s.rangeText = *text;
    } else if (name == "--sweep") {
        const auto text = value();
        if (!text) return fail("--sweep needs NAME=LO..HI[:STEP]");
        // Tested before the text is stored, so sweepTexts never holds more than two entries.
        if (s.sweepTexts.size() == 2) return fail("--sweep is given at most twice");
        if (auto error = Mode(options, PlanMode::Sweep, name)) return fail(error->message);
        s.sweepTexts.push_back(*text);
    } else if (name == "--measure") {
        const auto text = value();
        s.measure = text ? ParseMeasure(*text) : std::nullopt;
        if (!s.measure)
            return fail("--measure must be income:M (M from 1 to 12), break-even or total");
        s.measureName = *text;
    } else if (name == "--threads") {
        const auto text = value();
        const auto count = text ? ParseThreadCount(*text) : std::nullopt;
        if (!count) return fail("--threads must be " + ThreadsRange() + " (four times the cores)");
        s.threads = count;
    } else {
        // The option belongs to someone else. No branch has called value(), so i still points at
        // it and the caller can go on to try it elsewhere.
        result.known = false;
    }
    return result;
}

std::optional<EUsageError> CheckScenarioOptions(PlanOptions& options) {
    ScenarioOptions& s = options.scenario;
    // A request for help or the version is honoured even when the other options do not fit
    // together.
    if (options.help || options.version) return std::nullopt;
    if (s.mode != PlanMode::GoalSeek && (s.vary || s.rangeText))
        return EUsageError{"--vary and --range belong to --goal"};
    if (s.mode != PlanMode::Sweep && s.measure) return EUsageError{"--measure belongs to --sweep"};
    if ((s.mode == PlanMode::GoalSeek || s.mode == PlanMode::Sweep) &&
        options.format == OutputFormat::Json)
        return EUsageError{"--format json is for a plan or --compare"};
    if (options.summary && options.format == OutputFormat::Json)
        return EUsageError{"--summary and --format json are two outputs for one table: choose one"};
    // The environment is consulted only where threads are used and --threads is absent. A bad
    // MIRETAN_THREADS therefore cannot fail a plain plan or a comparison, and an explicit count
    // wins.
    if ((s.mode == PlanMode::GoalSeek || s.mode == PlanMode::Sweep) && !s.threads) {
        const char* text = std::getenv("MIRETAN_THREADS");  // NOLINT(concurrency-mt-unsafe)
        // A variable that is set but empty counts as not set.
        if (text && *text) {
            s.threads = ParseThreadCount(text);
            if (!s.threads)
                return EUsageError{"MIRETAN_THREADS='" + QuoteUserText(text) + "' must be " +
                                   ThreadsRange() + " (four times the cores)"};
        }
    }
    if (s.mode != PlanMode::Plan && (options.pdfPath || options.summary))
        return EUsageError{
            "--pdf and --summary belong to a plan, not a comparison, goal seek or sweep"};
    if (s.mode != PlanMode::Plan && options.chartPath)
        return EUsageError{"--chart draws a plan, not a comparison, goal seek or sweep"};
    if (options.chartSizeSet && !options.chartPath)
        return EUsageError{"--chart-size belongs to --chart"};
    if (options.languageSet && !options.pdfPath && !options.chartPath)
        return EUsageError{"--language belongs to --pdf and --chart"};
    if (s.mode != PlanMode::Plan && !options.explain.empty())
        return EUsageError{"--explain belongs to a plan, not a comparison, goal seek or sweep"};
    if (options.pdfExplain && !options.pdfPath)
        return EUsageError{"--pdf-explain belongs to --pdf"};
    if (options.summary && !options.explain.empty())
        return EUsageError{"--explain explains the plan table, not --summary"};
    if (s.mode != PlanMode::Plan && options.xlsxPath)
        return EUsageError{"--xlsx writes the plan table, not a comparison, goal seek or sweep"};
    switch (s.mode) {
        case PlanMode::Plan:
            break;
        case PlanMode::Compare:
            if (s.scenarioPath || s.saveScenarioPath)
                return EUsageError{
                    "--compare takes its two plans from its own files, not --scenario"};
            break;
        case PlanMode::GoalSeek: {
            if (!s.vary) return EUsageError{"--goal needs --vary registrations|turnover|start-sum"};
            // Without --range nothing needs checking here; GoalSeekRangeOf supplies the lever's
            // default range.
            if (s.rangeText) {
                GoalSeekRange range;
                // The parsed range serves only the checks and is then dropped. GoalSeekRangeOf
                // parses the text again when the search starts.
                if (auto error =
                        ParseRange("--range", *s.vary, *s.rangeText, range.low, range.high))
                    return error;
                // Whole numbers are run one by one: the range bounds the runs, as a sweep's.
                if (!LeverIsAmount(*s.vary) && range.high - range.low >= kMaxWholeGoalSeekRuns)
                    return EUsageError{"--range '" + QuoteUserText(*s.rangeText) + "': more than " +
                                       std::to_string(kMaxWholeGoalSeekRuns) + " values of " +
                                       LeverName(*s.vary) + " to run"};
            }
            break;
        }
        case PlanMode::Sweep: {
            if (!s.measure) return EUsageError{"--sweep needs --measure income:M|break-even|total"};
            long long plans = 1;
            std::vector<Lever> seen;
            for (const std::string& text : s.sweepTexts) {
                SweepAxis axis;
                if (auto error = ParseSweep(text, axis)) return error;
                // Two axes on one lever would contradict each other, as both would set the same
                // input of a plan.
                for (const Lever lever : seen)
                    if (lever == axis.lever)
                        return EUsageError{std::string("--sweep varies ") + LeverName(lever) +
                                           " twice"};
                seen.push_back(axis.lever);
                // Counts the values from low upwards, including low itself. 3..9 with step 2 gives
                // 6 / 2 + 1 = 4 values; 1..12 with step 5 gives 11 / 5 + 1 = 3, namely 1, 6 and
                // 11.
                const long long values = (axis.high - axis.low) / axis.step + 1;
                // The single axis is tested first, so an oversized count never reaches the
                // multiplication, where it could overflow.
                if (values > kMaxSweepPlans || plans * values > kMaxSweepPlans)
                    return EUsageError{"--sweep: more than " + std::to_string(kMaxSweepPlans) +
                                       " plans"};
                plans *= values;
            }
            break;
        }
    }
    return std::nullopt;
}

std::vector<SweepAxis> SweepAxesOf(const ScenarioOptions& options) {
    std::vector<SweepAxis> axes;
    for (const std::string& text : options.sweepTexts) {
        SweepAxis axis;
        // The error is dropped because CheckScenarioOptions has already accepted this text. Axes
        // keep the order in which they were typed.
        ParseSweep(text, axis);
        axes.push_back(axis);
    }
    return axes;
}

// Starts from the lever's default range and lets a typed range replace both ends. Needs
// options.vary to be set, which CheckScenarioOptions ensures for a goal seek.
GoalSeekRange GoalSeekRangeOf(const ScenarioOptions& options) {
    GoalSeekRange range = DefaultGoalSeekRange(*options.vary);
    if (options.rangeText)
        ParseRange("--range", *options.vary, *options.rangeText, range.low, range.high);
    return range;
}

}  // namespace miretan
