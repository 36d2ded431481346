// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/plan_options.h"
#include "cli/table_output.h"
#include "scenario/scenario.h"

namespace miretan {
namespace {

// Checks how the plan command's arguments become options and how a table is written as text. Parse
// passes a list of arguments to ParsePlanOptions and returns the error message, or an empty text
// when they were accepted, so the tests can compare one string and then look at the filled
// options. Goal and sweep settings are further turned into number ranges by GoalSeekRangeOf and
// SweepAxesOf. The last test needs no options: it fills a CellTable by hand and formats it three
// ways.
std::string Parse(const std::vector<std::string>& args, PlanOptions& options) {
    const auto error = ParsePlanOptions(args, options);
    return error ? error->message : "";
}

TEST(PlanOptions, DefaultsAndEveryOption) {
    PlanOptions defaults;
    EXPECT_EQ(Parse({}, defaults), "");
    EXPECT_EQ(defaults.depth, 3);
    EXPECT_EQ(defaults.months, 12);
    EXPECT_EQ(defaults.motivation, "28,6");
    EXPECT_FALSE(defaults.newMode);

    PlanOptions o;
    // Values may follow after a blank or an equals sign, and an empty value is a value. A cell is
    // given as table:column:row=text and split at the first equals sign, so "leader:20:12=a=b"
    // keeps "a=b" as its text and "base:1:0=" clears the cell.
    EXPECT_EQ(
        Parse({"--depth", "12", "--months=1", "--new", "--motivation", "", "--cell",
               "base:1:0=", "--cell", "leader:20:12=a=b", "--format", "tsv", "--xlsx", "out.xlsx"},
              o),
        "");
    EXPECT_EQ(o.depth, 12);
    EXPECT_EQ(o.months, 1);
    EXPECT_TRUE(o.newMode);
    EXPECT_EQ(o.motivation, "");
    ASSERT_EQ(o.cells.size(), 2u);
    EXPECT_EQ(o.cells[0].text, "");
    EXPECT_EQ(o.cells[1].table, SettingsTableId::LeaderBonus);
    EXPECT_EQ(o.cells[1].column, 20);
    EXPECT_EQ(o.cells[1].text, "a=b");
    EXPECT_EQ(o.format, OutputFormat::Tsv);
    EXPECT_EQ(o.xlsxPath, "out.xlsx");
}

TEST(PlanOptions, BadCommandLines) {
    // Many of these lie one step outside what is accepted: depth 2 and 13 around 3 to 12, base
    // column 2 after column 1, leader row 13 after row 12. Others are well formed but lack a
    // partner, such as a goal without something to vary, or join options that exclude each other.
    const std::vector<std::vector<std::string>> cases = {
        {"--depth", "2"},
        {"--depth", "13"},
        {"--months", "0"},
        {"--months", "1,5"},
        {"--depth"},
        {"--frobnicate"},
        {"--cell", "base:1=2"},
        {"--cell", "nope:1:0=2"},
        {"--cell", "base:1:0"},
        {"--cell", "base:2:0=x"},
        {"--cell", "leader:1:13=x"},
        {"--cell", "base:-1:0=x"},
        {"--format", "xml"},
        {"--new=yes"},
        {"depth"},
        {"--scenario"},
        {"--compare", "a.mpplan"},
        {"--compare", "a.mpplan", "b.mpplan", "--scenario", "c.mpplan"},
        {"--goal", "income:13>=5"},
        {"--goal", "income:12>=x", "--vary", "registrations"},
        {"--goal", "break-even<=6"},
        {"--goal", "break-even<=6", "--vary", "depth"},
        {"--goal", "break-even<=6", "--vary", "turnover", "--range", "5..1"},
        {"--goal", "break-even<=6", "--vary", "registrations", "--range", "0..1,5"},
        {"--vary", "turnover"},
        {"--sweep", "registrations=0..5"},
        {"--sweep", "depth=2..5", "--measure", "total"},
        {"--sweep", "turnover=0..5:0", "--measure", "total"},
        {"--sweep", "turnover=0..5", "--sweep", "turnover=1..2", "--measure", "total"},
        {"--sweep", "a=0..1", "--sweep", "b=0..1", "--sweep", "c=0..1", "--measure", "total"},
        {"--sweep", "registrations=0..2000000", "--measure", "total"},
        {"--measure", "total"},
        // JSON is for a plan and a comparison; the report and the summary for a plan only.
        {"--format", "json", "--sweep", "registrations=0..2", "--measure", "total"},
        {"--pdf"},
        {"--pdf", ""},
        {"--summary=yes"},
        {"--pdf", "a.pdf", "--compare", "a.mpplan", "b.mpplan"},
        {"--summary", "--goal", "break-even<=6", "--vary", "registrations"},
        {"--goal", "break-even<=6", "--vary", "registrations", "--xlsx", "a.xlsx"},
        {"--threads", "0"},
    };
    for (const auto& args : cases) {
        // Fresh options for each case keep one command line from affecting the next. Only the
        // presence of a message is checked, not its wording.
        PlanOptions o;
        EXPECT_NE(Parse(args, o), "") << args[0];
    }
}

TEST(PlanOptions, ScenarioOptions) {
    PlanOptions o;
    EXPECT_EQ(Parse({"--scenario", "a.mpplan", "--registrations", "3", "--cell", "base:1:2=1",
                     "--turnover=75,5", "--start-sum", "", "--save-scenario", "b.mpplan"},
                    o),
              "");
    EXPECT_EQ(o.scenario.scenarioPath, "a.mpplan");
    EXPECT_EQ(o.scenario.saveScenarioPath, "b.mpplan");
    // The depth field holds its default of 3 either way; this flag tells whether it was given on
    // the command line.
    EXPECT_FALSE(o.depthSet);
    // The named options become cell edits in the same list as --cell. Here base:1:2=1 and
    // --turnover=75,5 address the same cell, so swapping their order would change the resulting
    // turnover.
    ASSERT_EQ(o.cells.size(), 4u);  // in the order given, so the last edit of a cell wins
    EXPECT_EQ(o.cells[0].row, kRegistrationsPerMonthRow);
    EXPECT_EQ(o.cells[1].text, "1");
    EXPECT_EQ(o.cells[2].row, kMonthlyPersonalTurnoverRow);
    EXPECT_EQ(o.cells[2].text, "75,5");
    EXPECT_EQ(o.cells[3].row, kStartSumRow);

    PlanOptions g;
    EXPECT_EQ(Parse({"--goal", "income:12>=50000", "--vary", "turnover", "--range", "10..20,5"}, g),
              "");
    EXPECT_EQ(g.scenario.mode, PlanMode::GoalSeek);
    // Turnover ranges are held in hundredths, as whole numbers: 10 is 1000 and 20,5 is 2050.
    EXPECT_EQ(GoalSeekRangeOf(g.scenario).low, 1000);
    EXPECT_EQ(GoalSeekRangeOf(g.scenario).high, 2050);

    PlanOptions w;
    EXPECT_EQ(Parse({"--sweep", "turnover=0..1:0,25", "--sweep", "depth=3..4", "--measure",
                     "break-even", "--threads", "2"},
                    w),
              "");
    const auto axes = SweepAxesOf(w.scenario);
    ASSERT_EQ(axes.size(), 2u);
    // Both ends belong to the range. Turnover steps of 0,25 are 25 hundredths, giving five values
    // from 0 to 100; depth counts in whole units and steps by 1 when no step is given.
    EXPECT_EQ(axes[0].Values(), (std::vector<long long>{0, 25, 50, 75, 100}));
    EXPECT_EQ(axes[1].Values(), (std::vector<long long>{3, 4}));
}

// The inputs' defaults live in one place; the help text describes them and must not drift, and
// a plan file, the plan command and the window start from the same.
TEST(PlanOptions, TheDefaultsAreTheRunsOwnEverywhere) {
    const std::string usage = kPlanUsage;
    // The expected phrases are built from the constants, so changing a default without changing
    // the help text fails here.
    for (const std::string& line : {"3 to 12 (default " + std::to_string(kDefaultDepth) + ")",
                                    "1 to 12 (default " + std::to_string(kDefaultMonths) + ")",
                                    "(default \"" + std::string(kDefaultMotivation) + "\")"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    const PlanOptions options;
    const Scenario scenario;
    EXPECT_EQ(options.depth, scenario.depth);
    EXPECT_EQ(options.months, scenario.months);
    EXPECT_EQ(options.motivation, scenario.motivation);
    EXPECT_EQ(options.newMode, scenario.newMode);
    EXPECT_EQ(DefaultScenario().motivation, kDefaultMotivation);
}

TEST(TableOutput, FormatsTheVisibleCellsOnly) {
    CellTable t(2, 2);
    t.SetCell(0, 0, "Месяц");
    t.SetCell(1, 0, "1");
    t.SetCell(0, 1, "ОС");
    t.SetCell(1, 1, "4,32");
    // Column 2 and row 2 lie just outside a table of two by two, since both count from 0. The text
    // must not appear in any of the outputs.
    t.SetCell(2, 2, "hidden");
    EXPECT_EQ(FormatTsv(t), "Месяц\t1\nОС\t4,32\n");
    // The decimal comma is also the field separator, so 4,32 has to be quoted; fields without a
    // comma stay bare.
    EXPECT_EQ(FormatCsv(t), "Месяц,1\r\nОС,\"4,32\"\r\n");
    // Widths count characters, not UTF-8 bytes. The first column is 5 wide and the second 4,
    // right-aligned, with two blanks between: both rows come out with five blanks in the middle.
    EXPECT_EQ(FormatAligned(t), "Месяц     1\nОС     4,32\n");

    CellTable q(1, 1);
    q.SetCell(0, 0, "a\"b");
    EXPECT_EQ(FormatCsv(q), "\"a\"\"b\"\r\n");
}

}  // namespace
}  // namespace miretan
