// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_options.h"

#include <charconv>
#include <string_view>

#include "cli/file_identity.h"
#include "model/quoted_text.h"
#include "scenario/scenario.h"

namespace miretan {

// Turns the command line into a PlanOptions and holds the help text printed for it.
// ParsePlanOptions walks the arguments once from left to right, using small parsers for numbers,
// chart sizes, image names and cell addresses, and hands options it does not know to
// ParseScenarioOption. The first problem ends the walk and comes back as an EUsageError; rules
// between options are checked after the loop, when every option has been seen. Cell edits are only
// checked and collected while parsing. ApplyCellEdits writes them into settings tables later and
// relies on the bounds checked here.
const char* const kPlanUsage =
    "usage: miretan-plan [--scenario FILE] [--depth N] [--months N] [--new]\n"
    "                    [--motivation TEXT] [--registrations TEXT] [--start-sum TEXT]\n"
    "                    [--turnover TEXT] [--cell TABLE:COL:ROW=TEXT]...\n"
    "                    [--format table|tsv|csv|json] [--summary] [--xlsx FILE]\n"
    "                    [--pdf FILE [--pdf-explain]] [--chart FILE [--chart-size WxH]]\n"
    "                    [--save-scenario FILE] [--explain ROW:MONTH|all]...\n"
    "                    [--language ru|en]\n"
    "       miretan-plan --compare A.mpplan B.mpplan [--format table|tsv|csv|json]\n"
    "       miretan-plan --goal 'income:M>=X'|'break-even<=M'\n"
    "                    --vary registrations|turnover|start-sum [--range LO..HI]\n"
    "       miretan-plan --sweep NAME=LO..HI[:STEP] [--sweep NAME=LO..HI[:STEP]]\n"
    "                    --measure income:M|break-even|total [--format table|tsv|csv]\n"
    "                    [--threads N]\n"
    "       miretan-plan --help | --version\n"
    "\n"
    "Calculates the marketing plan month by month and prints the plan table.\n"
    "\n"
    "  --scenario FILE   starts from a plan file (.mpplan); the options below override it\n"
    "  --depth N         structure lines shown, 3 to 12 (default 3)\n"
    "  --months N        months to project, 1 to 12 (default 12)\n"
    "  --new             the \"New\" growth mode: line counts accumulate month by month\n"
    "  --motivation TEXT motivation percent, decimal comma (default \"28,6\")\n"
    "  --registrations TEXT, --start-sum TEXT, --turnover TEXT\n"
    "                    the base values: registrations a month (base:1:0), start sum\n"
    "                    (base:1:1), monthly personal turnover (base:1:2)\n"
    "  --cell TABLE:COL:ROW=TEXT\n"
    "                    sets a cell of a settings table before the run (column and row\n"
    "                    from 0); TABLE is base, discount, premium, leader or extra;\n"
    "                    repeatable, applied in order\n"
    "                      base:1:0 registrations a month, base:1:1 start sum,\n"
    "                      base:1:2 monthly personal turnover;\n"
    "                      discount rows 1-7: column 1 turnover range, column 2 percent;\n"
    "                      premium rows 1-4: column 1 discount key, columns 2-4 percents;\n"
    "                      leader columns 1-20 (groups) by rows 1-12 (bonus lines)\n"
    "  --format F        table (aligned, the default), tsv, csv or json; in tsv a cell's\n"
    "                    backslash, TAB, line feed and carriage return read \\\\, \\t, \\n\n"
    "                    and \\r, so a row is always one line; json: the inputs, every row's\n"
    "                    label and cell texts, the summary, and the message of a stopped\n"
    "                    run (\"error\", null when the run completed); for --compare too\n"
    "  --summary         prints only the summary, one \"name<TAB>text\" line each:\n"
    "                    break_even (month number, empty when not reached), completed_months,\n"
    "                    total_income, last_income, effective_rate (percent)\n"
    "  --explain ROW:MONTH\n"
    "                    explains how the run computed a cell: ROW a row's label (such as\n"
    "                    \"Групповая премия\") or its index in the table as printed, MONTH\n"
    "                    1 to M; repeatable; \"all\" for every cell of every month; the\n"
    "                    words follow the table, with --format json the document gets\n"
    "                    \"explanations\" (and \"stopped\" for a stopped run)\n"
    "  --xlsx FILE       also writes the plan table to a workbook after a completed run\n"
    "  --pdf FILE        also writes the PDF report after a completed run\n"
    "  --chart FILE      also writes the income chart after a completed run, as PNG or SVG\n"
    "                    (by the name's extension, .png or .svg)\n"
    "  --chart-size WxH  the chart's size in pixels, 200x150 to 4000x4000\n"
    "                    (default 1200x600)\n"
    "  --language ru|en  the language of the report and the chart (default ru); the plan's\n"
    "                    figures, the table output and plan files are the same in both\n"
    "  --pdf-explain     the report ends with the appendix \"Как посчитано\": the last\n"
    "                    month's figures explained\n"
    "  --save-scenario FILE\n"
    "                    writes the effective inputs and tables to a plan file first\n"
    "  --compare A B     runs two plan files and prints, per money row and month, A, B\n"
    "                    and B - A, the totals and both break-even months\n"
    "  --goal G          the least value of the --vary lever in --range whose run reaches\n"
    "                    G: 'income:M>=X' (the income of month M at least X) or\n"
    "                    'break-even<=M'; ranges default to 0..100 and 0,00..2000,00\n"
    "  --sweep NAME=LO..HI[:STEP]\n"
    "                    the --measure over the values of registrations, start-sum,\n"
    "                    turnover, depth, months or motivation; twice for a grid;\n"
    "                    STEP defaults to 1 or 1,00\n"
    "  --threads N       threads for goal seeks and sweeps, 1 to four times the cores\n"
    "                    (default: every core, or the MIRETAN_THREADS environment\n"
    "                    variable)\n"
    "\n"
    "Exit status: 0 the run completed (a comparison: both runs; a goal seek: the goal is\n"
    "reached; a sweep: the table was printed); 1 the run stopped on an error (the table as\n"
    "the run left it is printed, the message is the last line on stderr), the goal is not\n"
    "reached in the range, or a file (a workbook, a report, a plan file) could not be read\n"
    "or written; 2 a bad command line.\n";

namespace {

// Accepts a decimal whole number that fills the whole text: spaces, a leading plus sign or an
// empty text are refused. A minus sign passes, so callers check the range themselves. On failure
// value may already hold the digits read so far.
bool ParseCount(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "99999999999" fails with an out-of-range error, while "12x" converts
    // to 12 without error but stops before the end of the text.
    return error == std::errc() && end == text.data() + text.size();
}

// "1200x600": two whole numbers within the chart's limits.
bool ParseChartSize(const std::string& text, int& width, int& height) {
    // Splits at the first lower-case x. In "1200x600" by is 4, giving 1200 and 600; in
    // "1200x600x2" the second part is "600x2", which ParseCount refuses.
    const size_t by = text.find('x');
    if (by == std::string::npos) return false;
    const std::string_view view(text);
    // The range is tested only after both numbers were read, so it also catches negative ones.
    // Width may be overwritten even when the height is then refused.
    return ParseCount(view.substr(0, by), width) && ParseCount(view.substr(by + 1), height) &&
           width >= 200 && width <= 4000 && height >= 150 && height <= 4000;
}

// Whether a chart's file name ends in .png or .svg, in any case.
bool IsChartImageName(const std::string& path) {
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "plan.v2/chart" has no extension of its own
    // and is refused.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string suffix = path.substr(dot + 1);
    // Lowers only A to Z, independent of the locale, so "Chart.PNG" gives "png".
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return suffix == "png" || suffix == "svg";
}

// Matches the exact lower-case name; nullopt lets the caller word the error. The same names are
// spelled out in kPlanUsage and in ParseCellEdit's message, so a new table has to be added in all
// three places.
std::optional<SettingsTableId> TableNamed(std::string_view name) {
    if (name == "base") return SettingsTableId::BaseValues;
    if (name == "discount") return SettingsTableId::VolumeDiscount;
    if (name == "premium") return SettingsTableId::Premium;
    if (name == "leader") return SettingsTableId::LeaderBonus;
    if (name == "extra") return SettingsTableId::ExtraBonus;
    return std::nullopt;
}

// Splits TABLE:COL:ROW=TEXT and returns nullopt on success. For "base:1:0=40" the equals sign is
// at 8 and the colons at 4 and 6, so the table is "base", the column 1, the row 0 and the text
// "40". On an error edit may be partly filled and must be dropped, as the caller does with its
// local one.
std::optional<EUsageError> ParseCellEdit(const std::string& argument, CellEdit& edit) {
    const std::string shown = QuoteUserText(argument);
    const EUsageError malformed{"malformed --cell '" + shown + "': expected TABLE:COL:ROW=TEXT"};
    // The first equals sign ends the address, so the text after it may itself contain equals signs
    // and colons.
    const size_t equals = argument.find('=');
    if (equals == std::string::npos) return malformed;
    const std::string_view address = std::string_view(argument).substr(0, equals);
    const size_t first = address.find(':');
    // Without a first colon the search is skipped and npos passed on. Searching from npos + 1
    // would wrap round to 0; this way the one test below covers both missing colons.
    const size_t second = first == std::string_view::npos ? first : address.find(':', first + 1);
    if (second == std::string_view::npos) return malformed;
    const auto table = TableNamed(address.substr(0, first));
    if (!table)
        return EUsageError{"unknown table in --cell '" + shown +
                           "': expected base, discount, premium, leader or extra"};
    // The row is everything after the second colon, so a fourth part as in "base:1:0:2" leaves
    // "0:2" and is refused as no number.
    if (!ParseCount(address.substr(first + 1, second - first - 1), edit.column) ||
        !ParseCount(address.substr(second + 1), edit.row) || edit.column < 0 || edit.row < 0)
        return malformed;
    // A default-built set of tables serves only to give the table's size. It has to outlive shape,
    // which refers into it.
    SettingsTables shapes;
    const CellTable& shape = SettingsTable(shapes, *table);
    if (edit.column >= shape.ColCount() || edit.row >= shape.RowCount())
        return EUsageError{"--cell '" + shown + "' lies outside its table of " +
                           std::to_string(shape.ColCount()) + " columns and " +
                           std::to_string(shape.RowCount()) + " rows"};
    edit.table = *table;
    // An empty text after the equals sign is accepted and becomes the cell's new text.
    edit.text = argument.substr(equals + 1);
    return std::nullopt;
}

}  // namespace

// Returns nullopt when the command line is good, else the first error found; options then keeps
// whatever was read before it, so the caller must not run with it. Options may come in any order.
// A repeated --depth, --months, --motivation or --format takes the last value, --cell and
// --explain add up, and file names, --chart-size and --language are refused the second time.
std::optional<EUsageError> ParsePlanOptions(const std::vector<std::string>& args,
                                            PlanOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        // A copy, because the value part is cut off below while args[i] stays whole for the
        // unknown-option message.
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, so "-h=1" is not taken as -h and ends up as an
        // unknown option.
        if (name.rfind("--", 0) == 0) {
            const size_t equals = name.find('=');
            if (equals != std::string::npos) {
                // The value is copied before the name is shortened. "--format=json" has its equals
                // sign at 8, giving "json" and then "--format"; "--cell=base:1:0=40" is cut at the
                // first one only and keeps "base:1:0=40" whole.
                inlineValue = name.substr(equals + 1);
                name.resize(equals);
            }
        }
        // Gives the option's value: the part after the equals sign, else the next argument, which
        // is taken even if it starts with dashes. Taking it moves i on, so a branch must call this
        // just once, or it would swallow a further argument. An inline empty value, as in
        // "--format=", counts as given and does not reach for the next argument.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        // True when no value was attached. Options without a value test this, so that "--new=1" is
        // an error and not quietly read as --new.
        auto flag = [&]() { return !inlineValue; };

        if (name == "--help" || name == "-h") {
            if (!flag()) return EUsageError{"--help takes no value"};
            options.help = true;
        } else if (name == "--version") {
            if (!flag()) return EUsageError{"--version takes no value"};
            options.version = true;
        } else if (name == "--new") {
            if (!flag()) return EUsageError{"--new takes no value"};
            options.newMode = true;
        } else if (name == "--depth" || name == "--months") {
            const auto text = value();
            // Both options share one branch; this picks the limits and, further down, the fields
            // to fill.
            const bool depth = name == "--depth";
            const int low = depth ? kMinDepth : kMinMonths;
            const int high = depth ? kMaxDepth : kMaxMonths;
            int number = 0;
            if (!text) return EUsageError{name + " needs a number"};
            // The number is stored only once it is within the limits. The matching Set field
            // records that the option was given, so a typed default such as "--depth 3" can still
            // be told from no option at all.
            if (!ParseCount(*text, number) || number < low || number > high)
                return EUsageError{name + " must be a whole number from " + std::to_string(low) +
                                   " to " + std::to_string(high) + ", not '" +
                                   QuoteUserText(*text) + "'"};
            (depth ? options.depth : options.months) = number;
            (depth ? options.depthSet : options.monthsSet) = true;
        } else if (name == "--motivation") {
            const auto text = value();
            if (!text) return EUsageError{"--motivation needs a text"};
            options.motivation = *text;
            options.motivationSet = true;
        } else if (name == "--cell") {
            const auto text = value();
            if (!text) return EUsageError{"--cell needs TABLE:COL:ROW=TEXT"};
            CellEdit edit{};
            // An edit joins the list only after its address was checked against the table's size.
            // The list keeps the order of the command line.
            if (auto error = ParseCellEdit(*text, edit)) return error;
            options.cells.push_back(std::move(edit));
        } else if (name == "--format") {
            const auto text = value();
            if (!text) return EUsageError{"--format needs table, tsv, csv or json"};
            if (*text == "table")
                options.format = OutputFormat::Table;
            else if (*text == "tsv")
                options.format = OutputFormat::Tsv;
            else if (*text == "csv")
                options.format = OutputFormat::Csv;
            else if (*text == "json")
                options.format = OutputFormat::Json;
            else
                return EUsageError{"--format must be table, tsv, csv or json, not '" +
                                   QuoteUserText(*text) + "'"};
        } else if (name == "--xlsx" || name == "--pdf") {
            const auto text = value();
            if (!text || text->empty()) return EUsageError{name + " needs a file name"};
            // A reference to the chosen option's own path, so the duplicate test and the
            // assignment below serve both; --xlsx and --pdf can still be given together.
            std::optional<std::string>& path =
                name == "--xlsx" ? options.xlsxPath : options.pdfPath;
            if (path) return EUsageError{name + " is given twice"};
            path = *text;
        } else if (name == "--chart") {
            const auto text = value();
            if (!text || text->empty()) return EUsageError{"--chart needs a file name"};
            if (options.chartPath) return EUsageError{"--chart is given twice"};
            // The extension selects the image format, so a name without a known one is refused now
            // and not after the whole run.
            if (!IsChartImageName(*text))
                return EUsageError{"--chart writes .png or .svg, not '" + QuoteUserText(*text) +
                                   "'"};
            options.chartPath = *text;
        } else if (name == "--chart-size") {
            const auto text = value();
            if (options.chartSizeSet) return EUsageError{"--chart-size is given twice"};
            // A missing value reaches the message as an empty text. A failed parse may leave a
            // size changed, which does not matter because the error ends the parsing.
            if (!text || !ParseChartSize(*text, options.chartWidth, options.chartHeight))
                return EUsageError{"--chart-size must be WxH from 200x150 to 4000x4000, not '" +
                                   QuoteUserText(text.value_or("")) + "'"};
            options.chartSizeSet = true;
        } else if (name == "--language") {
            const auto text = value();
            if (options.languageSet) return EUsageError{"--language is given twice"};
            if (!text || (*text != "ru" && *text != "en"))
                return EUsageError{"--language must be ru or en, not '" +
                                   QuoteUserText(text.value_or("")) + "'"};
            options.language = *text;
            options.languageSet = true;
        } else if (name == "--explain") {
            const auto text = value();
            // Only an empty request is refused here. Rows and months are looked up in the finished
            // table, by ResolveExplainRequests after the run.
            if (!text || text->empty()) return EUsageError{"--explain needs ROW:MONTH or all"};
            options.explain.push_back(*text);
        } else if (name == "--pdf-explain") {
            if (!flag()) return EUsageError{"--pdf-explain takes no value"};
            options.pdfExplain = true;
        } else if (name == "--summary") {
            if (!flag()) return EUsageError{"--summary takes no value"};
            options.summary = true;
        } else if (const OptionResult result =
                       ParseScenarioOption(name, inlineValue, args, i, options);
                   result.known) {
            // A known option has been dealt with by ParseScenarioOption, and its error ends the
            // parsing like any other; one that is not known falls to the branch below.
            if (result.error) return result.error;
        } else {
            // Quotes the argument as typed, with the value part that name has lost. Arguments
            // without dashes that no option took as a value end here too.
            return EUsageError{"unknown option '" + QuoteUserText(args[i]) + "'"};
        }
    }
    // Runs after the loop because it needs the complete set of options, and before the help test,
    // so an error found here wins over --help.
    if (auto error = CheckScenarioOptions(options)) return error;
    // With --help or --version nothing is calculated or written, so the check of the file names is
    // left out.
    if (options.help || options.version) return std::nullopt;
    return CheckDistinctFiles(options);
}

// Writes the edits in list order, so of two edits to one cell the later is written last. Columns
// and rows are not checked again: edits must come from ParseCellEdit or keep the same bounds.
void ApplyCellEdits(const std::vector<CellEdit>& edits, SettingsTables& tables) {
    for (const CellEdit& edit : edits)
        SettingsTable(tables, edit.table).SetCell(edit.column, edit.row, edit.text);
}

}  // namespace miretan
