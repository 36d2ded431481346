// SPDX-License-Identifier: GPL-3.0-or-later
// The plan command's JSON and summary lines: the table's texts and the summary unchanged, the
// inputs as given, and a stopped run's message.

#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "calc/plan_figures.h"
#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;

// Runs small plans through a fixture and compares what the JSON and summary formatters write with
// the table those runs filled. A parameterised case builds a PlanRun, spoils one setting if it is
// to fail, runs it and hands the plan, inputs, settings and error message to FormatJson; the
// parsed result is checked against the same table and the figures read back from it. The run must
// come first, since the formatters read the table it leaves. The last two tests hold the summary
// lines to literal text.
struct JsonCase {
    const char* name;
    int depth;
    bool newMode;
    bool stopped;
};

const JsonCase kCases[] = {
    {"Default", 3, false, false},
    {"TwelveLinesNew", 12, true, false},
    {"Stopped", 3, false, true},
};

void PrintTo(const JsonCase& c, std::ostream* out) { *out << c.name; }

class JsonOutput : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonOutput, HoldsTheTablesTextsTheInputsAndTheSummary) {
    PlanRun run(GetParam().depth, 12, GetParam().newMode);
    std::string message;
    if (GetParam().stopped) {
        // This cell stops the run in month 7, so six months stay in the table. The fixture returns
        // the error without a full stop; it is added here because the JSON is expected to carry
        // the message with one.
        run.settings.LeaderBonusTable.SetCell(2, 1, "x");
        message = run.RunExpectingFailure() + ".";
    } else {
        run.Run();
    }
    const std::string text = FormatJson(run.plan, run.inputs, run.settings, message);
    ASSERT_EQ(text.back(), '\n');
    const auto json = nlohmann::json::parse(text);

    EXPECT_EQ(json["inputs"]["depth"], GetParam().depth);
    EXPECT_EQ(json["inputs"]["months"], 12);
    EXPECT_EQ(json["inputs"]["new"], GetParam().newMode);
    EXPECT_EQ(json["inputs"]["motivation"], "28,6");
    ASSERT_EQ(json["inputs"]["base_values"].size(), 3u);
    EXPECT_EQ(json["inputs"]["base_values"][1]["label"], "Сумма  старта");
    EXPECT_EQ(json["inputs"]["base_values"][1]["text"], "24,00");

    const auto& rows = json["rows"];
    // A failed size check leaves the test here, before the loops could index past the end of an
    // array.
    ASSERT_EQ(rows.size(), static_cast<size_t>(run.plan.RowCount()));
    for (int r = 0; r < run.plan.RowCount(); ++r) {
        EXPECT_EQ(rows[r]["label"], run.plan.GetCell(0, r));
        ASSERT_EQ(rows[r]["cells"].size(), static_cast<size_t>(run.plan.ColCount() - 1));
        // The label in column 0 has a field of its own, so the cells start at table column 1:
        // month 1 is cells[0].
        for (int c = 1; c < run.plan.ColCount(); ++c)
            EXPECT_EQ(rows[r]["cells"][c - 1], run.plan.GetCell(c, r)) << r << "," << c;
    }

    const PlanSummary summary = SummarizePlan(ReadPlanFigures(run.plan, GetParam().depth));
    EXPECT_EQ(json["summary"]["total_income"], summary.totalIncome);
    EXPECT_EQ(json["summary"]["last_income"], summary.lastIncome);
    EXPECT_EQ(json["summary"]["effective_rate"], summary.effectiveRate);
    EXPECT_EQ(json["summary"]["completed_months"], std::to_string(summary.completedMonths));
    EXPECT_EQ(json["summary"]["break_even_caption"], BreakEvenCaption(summary));
    EXPECT_EQ(json["completed"], !GetParam().stopped);
    if (GetParam().stopped) {
        EXPECT_EQ(json["error"], "'x' is not a valid floating point value.");
        EXPECT_EQ(json["summary"]["completed_months"], "6");
    } else {
        EXPECT_TRUE(json["error"].is_null());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, JsonOutput, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SummaryOutput, NamesAndTextsOfTheDefaultPlan) {
    PlanRun run(3, 12);
    run.Run();
    EXPECT_EQ(FormatSummary(run.plan, 3),
              "break_even\t4\ncompleted_months\t12\ntotal_income\t48622,68\n"
              "last_income\t17456,09\neffective_rate\t2,54\n");
}

TEST(SummaryOutput, NotReachedIsAnEmptyText) {
    // Two months are too few: -41,95 and -33,07 add up to -75,02, so the running income stays
    // below zero.
    PlanRun run(3, 2);
    run.Run();
    EXPECT_EQ(FormatSummary(run.plan, 3),
              "break_even\t\ncompleted_months\t2\ntotal_income\t-75,02\n"
              "last_income\t-33,07\neffective_rate\t-10,21\n");
}

}  // namespace
}  // namespace miretan
