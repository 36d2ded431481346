// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of a run, proved by recomputing them: every cell's tree, evaluated bottom-up
// by an evaluator of its own (32-bit integers; 80-bit extended decimals rounded to nearest at
// each operation) and written as the cell's format says, gives exactly the cell's text, over
// many random plans; every operand with an address holds exactly that cell's text; every empty
// cell says why; no cell is told of twice or missed. Then the words of the worked examples, and
// where a stopped run says it stopped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/explanation.h"
#include "model/errors.h"
#include "model/numeric_text.h"
#include "plan_fixture.h"
#include "platform/x87_control.h"

namespace miretan {
namespace {

using testing::PlanRun;

// A value of the evaluator: a 32-bit integer, or an extended decimal.
struct Value {
    // Tells which number counts: i when true, d when false. The other one stays 0.
    bool integer = false;
    int32_t i = 0;
    long double d = 0;
    // Each int32_t has an exact long double, so the widening never rounds.
    long double AsDecimal() const { return integer ? static_cast<long double>(i) : d; }
};

// Evaluates a tree; nullopt when an integer operation wraps or a decimal one leaves the range.
std::optional<Value> Evaluate(int at, const std::vector<ExplanationNode>& nodes) {
    // The bounds-checked at() matters here: a negative index cast to size_t becomes huge and
    // throws instead of reading outside the vector.
    const ExplanationNode& node = nodes.at(static_cast<size_t>(at));
    if (node.leaf) {
        // The node's kind decides how the text is read, not its look: "2" may be an integer or a
        // decimal, and that settles which branch the parent operation takes.
        if (node.as == ValueKind::Integer) return Value{true, ParseInteger(node.text), 0};
        return Value{false, 0, ParseDecimal(node.text)};
    }
    const std::optional<Value> a = Evaluate(node.left, nodes);
    const std::optional<Value> b = Evaluate(node.right, nodes);
    // A failure anywhere below makes the whole tree fail, so the caller sees one nullopt at the
    // root.
    if (!a || !b) return std::nullopt;
    // Division is kept out of the integer branch: two integers divide as decimals, so 7 ÷ 2 gives
    // 3.5 and not 3.
    if (a->integer && b->integer && node.operation != Operation::Div) {
        // Worked out in 64 bits, where sums, differences and products of two 32-bit integers all
        // fit. 65536 × 65536 gives 4294967296 here, which the range check then turns into nullopt
        // instead of a wrapped 0.
        int64_t wide = node.operation == Operation::Add   ? int64_t{a->i} + b->i
                       : node.operation == Operation::Sub ? int64_t{a->i} - b->i
                                                          : int64_t{a->i} * b->i;
        if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
        return Value{true, static_cast<int32_t>(wide), 0};
    }
    // One operation at a time through a volatile store: the 80-bit result, rounded once.
    volatile long double result = 0;
    // Mixed operands meet here: an integer 2 times a decimal 24,00 is worked out wholly in long
    // double.
    const long double x = a->AsDecimal();
    const long double y = b->AsDecimal();
    switch (node.operation) {
        case Operation::Add:
            result = x + y;
            break;
        case Operation::Sub:
            result = x - y;
            break;
        case Operation::Mul:
            result = x * y;
            break;
        case Operation::Div:
            result = x / y;
            break;
    }
    // An infinity or a NaN counts as no value; CheckExplainedRun reports it as an overflowing
    // tree.
    if (!std::isfinite(result)) return std::nullopt;
    return Value{false, 0, result};
}

// Each table value other than the four named falls to the extra-bonus table, so None, Plan and
// Input must be dealt with before the call, as ExpectLeavesTrue does.
const std::string& SettingsText(const SettingsTables& tables, const ValueSource& from) {
    switch (from.table) {
        case SourceTable::Base:
            return tables.BaseValuesTable.GetCell(from.column, from.row);
        case SourceTable::Discount:
            return tables.VolumeDiscountTable.GetCell(from.column, from.row);
        case SourceTable::Premium:
            return tables.PremiumTable.GetCell(from.column, from.row);
        case SourceTable::Leader:
            return tables.LeaderBonusTable.GetCell(from.column, from.row);
        default:
            return tables.ExtraBonusTable.GetCell(from.column, from.row);
    }
}

// Plan operands carry a row label instead of a row number, so they are looked up where the row
// stands once the run is over, even if trimming has moved it up. With equal labels the topmost row
// wins; -1 means no such row.
int RowOfLabel(const CellTable& plan, const std::string& label) {
    for (int row = 0; row < plan.RowCount(); ++row)
        if (plan.GetCell(0, row) == label) return row;
    return -1;
}

// Every leaf below `at` holds the text of the place it names.
void ExpectLeavesTrue(int at, const ExplanationRecorder& recorder, const PlanRun& run,
                      const std::string& where) {
    const ExplanationNode& node = recorder.Nodes().at(static_cast<size_t>(at));
    // Only leaves quote a text, so an operation just passes the check on to both of its operands.
    if (!node.leaf) {
        ExpectLeavesTrue(node.left, recorder, run, where);
        ExpectLeavesTrue(node.right, recorder, run, where);
        return;
    }
    const ValueSource& from = node.from;
    switch (from.table) {
        // Such an operand has no cell to compare with, so all that can be asked is that it has a
        // name.
        case SourceTable::None:
            EXPECT_FALSE(LeafName(node).empty()) << where;
            break;
        case SourceTable::Plan: {
            const int row = RowOfLabel(run.plan, from.name);
            // Fatal, so that -1 never reaches GetCell. It leaves only this call: the other leaves
            // of the tree are still checked.
            ASSERT_GE(row, 0) << where << ": no row " << from.name;
            EXPECT_EQ(node.text, run.plan.GetCell(from.column, row)) << where;
            break;
        }
        case SourceTable::Input:
            // The motivation percent is the one input an operand may name; another one would need
            // a comparison of its own here.
            ASSERT_EQ(from.name, "motivation") << where;
            EXPECT_EQ(node.text, run.inputs.MotivationPercent()) << where;
            break;
        default:
            EXPECT_EQ(node.text, SettingsText(run.settings, from)) << where;
    }
}

// Decimal format takes an integer too, by widening it. Integer format refuses a decimal instead of
// rounding it: the placeholder text matches no figure, so the comparison fails and shows why. Copy
// cells are compared by their leaf's text before this is reached.
std::string Written(const CellExplanation& cell, const Value& value) {
    switch (cell.format) {
        case CellFormat::Decimal:
            return FormatDecimal(value.AsDecimal());
        case CellFormat::Integer:
            return value.integer ? FormatInteger(value.i) : "(not an integer)";
        case CellFormat::Copy:
            return "";
    }
    return "";
}

// Runs with a recorder and checks every cell of every month column. Returns whether it completed.
bool CheckExplainedRun(PlanRun& run, const std::string& what) {
    ExplanationRecorder recorder(run.settings);
    bool completed = true;
    std::string failure;
    try {
        // Some random plans are meant to throw. The recorder lives outside the try block, so what
        // it was told up to the stop can still be examined below.
        run.calculation.RunCalculation(&recorder);
    } catch (const std::exception& error) {
        completed = false;
        failure = error.what();
    }
    // The run without an observer writes the same table and stops the same way.
    PlanRun plain(run.inputs.Depth(), run.inputs.MonthCount(), run.inputs.NewMode(),
                  run.inputs.MotivationPercent());
    // The constructor was given only the shape, the mode and the motivation percent. The spoiled
    // tables have to be copied as well, or this run would work from other settings.
    plain.settings = run.settings;
    // An empty message stands for a completed run, so one comparison covers both outcomes.
    EXPECT_EQ(plain.RunExpectingFailure(), failure) << what;
    EXPECT_EQ(plain.plan.RowCount(), run.plan.RowCount()) << what;
    // The smaller count keeps both lookups in range when the row counts differ, which the line
    // above has already reported.
    for (int row = 0; row < std::min(plain.plan.RowCount(), run.plan.RowCount()); ++row)
        EXPECT_EQ(plain.Row(row), run.Row(row)) << what << ", row " << row;

    // Created only after both runs, so that it cannot influence them, and held to the end of the
    // function because Evaluate's rounding depends on it.
    const platform::X87PrecisionGuard fullPrecision;
    EXPECT_TRUE(recorder.ToldTwice().empty()) << what;
    // The recorder must report a stop exactly when the run threw: a stop after a completed run is
    // as wrong as a missing one.
    EXPECT_EQ(completed, !recorder.Stop().has_value()) << what << ": " << failure;
    for (int row = 1; row < run.plan.RowCount(); ++row) {
        for (int month = 1; month < run.plan.ColCount(); ++month) {
            const std::string where =
                what + ", " + run.plan.GetCell(0, row) + ", month " + std::to_string(month);
            // Row and month are positions in the table as the run left it, so the plan itself is
            // handed over along with them.
            const std::optional<CellExplanation> cell = recorder.ExplainCell(run.plan, month, row);
            const std::string& text = run.plan.GetCell(month, row);
            if (!cell) {
                // Only a stopped run leaves cells untold, and those it never reached are empty.
                EXPECT_FALSE(completed) << where << ": not explained";
                EXPECT_EQ(text, "") << where << ": written but not explained";
                continue;
            }
            if (text.empty()) {
                // A negative node means there is no tree. An empty cell must have a reason and
                // must not have a computation as well.
                EXPECT_LT(cell->node, 0) << where;
                EXPECT_TRUE(cell->emptyBecause.has_value()) << where << ": empty without a reason";
                continue;
            }
            // The failure is not fatal, so the continue is what keeps a negative index away from
            // the node list.
            if (cell->node < 0) {
                ADD_FAILURE() << where << ": a text without a computation";
                continue;
            }
            ExpectLeavesTrue(cell->node, recorder, run, where);
            // A copied cell keeps its text as typed. Registrations of " 2" stay " 2", while
            // reading and rewriting the number could lose the space, so the texts are compared
            // directly.
            if (cell->format == CellFormat::Copy) {
                EXPECT_EQ(recorder.Nodes()[cell->node].text, text) << where;
                continue;
            }
            const std::optional<Value> value = Evaluate(cell->node, recorder.Nodes());
            if (!value) {
                ADD_FAILURE() << where << ": the tree overflows";
                continue;
            }
            // Compared as text, with no tolerance. For 2 × 24,00 × 28,6 ÷ 100 the tree gives
            // 13,728 and the cell must read 13,73.
            EXPECT_EQ(Written(*cell, *value), text) << where;
        }
    }
    return completed;
}

// Random settings as the reference comparison makes them, in small: texts near the scales'
// bounds, other forms of the same numbers, and now and then a text that stops the run.
struct RandomPlan {
    std::mt19937 rng;
    explicit RandomPlan(unsigned seed) : rng(seed) {}
    // Both bounds are included. The standard fixes the numbers mt19937 yields but not how the
    // distribution uses them, so the same seed may give other plans under another standard
    // library.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    template <size_t N>
    const char* Pick(const char* const (&texts)[N]) {
        // The last index is N - 1 because the upper bound is included. A text listed twice is
        // drawn twice as often.
        return texts[Int(0, static_cast<int>(N) - 1)];
    }
};

// "2" stands twice, giving it 2 chances in 12. "x" is no number and stops the run that reads it.
constexpr const char* kRegistrations[] = {"2",  "2",  "3",  "1", "0",  "5",
                                          " 2", "$3", "-1", "7", "40", "x"};
// "24,00" and "24" are one number in two forms. "1,005" and "2,675" lie halfway between two
// hundredths, where the smallest difference in the held value decides which way the text rounds.
constexpr const char* kMoney[] = {"24,00", "60,00", "24",    "60",     "0",
                                  "1,005", "12,5",  "100",   "-60",    "2,675",
                                  "1E3",   "0,015", "33,33", "999,99", "6000"};
constexpr const char* kPercents[] = {"21",   "19",   "14", "12,5", "10", "6",   "4",
                                     "5,99", "6,00", "0",  "2",    "3",  "0,5", "2,675"};
// Some ranges overlap, as "100-500" does with "200-599,99", so a value can match more than one
// row. "6000" has no dash, which the discount table takes as an empty lower bound, and that stops
// the run.
constexpr const char* kRanges[] = {
    "6000-10000000000", "3300-5999,99", "1900-3299,99", "1000-1899,99", "600-999,99", "200-599,99",
    "0-199,99",         "100-500",      "0-1E12",       "5999,99-6000", "6000"};
// Single keys are mixed with ranges; "0-100" covers every percent listed above and so competes
// with the other rows.
constexpr const char* kKeys[] = {"6", "10-12,5", "14", "19-21", "4", "0-100", "12,5"};
constexpr const char* kMotivation[] = {"28,6", "0", "10", "33,3", "100", "1,005"};

// Must be called before the recorder is made and the run started. Each draw advances the shared
// generator, so adding, dropping or reordering one changes all the plans that follow.
void Randomise(PlanRun& run, RandomPlan& random) {
    CellTable& base = run.settings.BaseValuesTable;
    base.SetCell(1, kRegistrationsPerMonthRow, random.Pick(kRegistrations));
    base.SetCell(1, kStartSumRow, random.Pick(kMoney));
    base.SetCell(1, kMonthlyPersonalTurnoverRow, random.Pick(kMoney));
    for (int row = 1; row <= 7; ++row) {
        // One chance in four for each cell. Range and percent are drawn separately, so a row may
        // get a new range and keep its old percent.
        if (random.Int(0, 3) == 0)
            run.settings.VolumeDiscountTable.SetCell(1, row, random.Pick(kRanges));
        if (random.Int(0, 3) == 0)
            run.settings.VolumeDiscountTable.SetCell(2, row, random.Pick(kPercents));
    }
    for (int row = 1; row <= 4; ++row) {
        if (random.Int(0, 4) == 0) run.settings.PremiumTable.SetCell(1, row, random.Pick(kKeys));
        for (int column = 2; column <= 4; ++column)
            if (random.Int(0, 3) == 0)
                run.settings.PremiumTable.SetCell(column, row, random.Pick(kPercents));
    }
    // The six places are drawn independently and may coincide, so up to six cells change.
    for (int i = 0; i < 6; ++i)
        run.settings.LeaderBonusTable.SetCell(random.Int(1, 20), random.Int(1, 12),
                                              random.Pick(kPercents));
}

TEST(Explanation, EveryCellOfRandomPlansRecomputesToItsText) {
    RandomPlan random(20261218);
    int completed = 0;
    constexpr int kPlans = 400;
    for (int n = 0; n < kPlans; ++n) {
        // Drawn one statement at a time: C++ leaves the order of evaluating arguments open, so
        // several draws inside the constructor call could give different plans under different
        // compilers.
        const int depth = random.Int(kMinDepth, kMaxDepth);
        const int months = random.Int(1, kMaxMonths);
        const bool newMode = random.Int(0, 1) == 1;
        PlanRun run(depth, months, newMode, random.Pick(kMotivation));
        Randomise(run, random);
        if (CheckExplainedRun(run, "plan " + std::to_string(n))) ++completed;
        // Stops at the first plan that fails, whose number is in the messages. An ASSERT in a
        // helper leaves only that helper, so the test has to look for failures itself.
        if (HasFatalFailure() || HasFailure()) return;
    }
    // Most plans complete, so the rows a completed run writes are all covered.
    EXPECT_GT(completed, kPlans / 2);
}

TEST(Explanation, DefaultPlansInEveryShape) {
    // Goes up three levels at a time to keep the number of runs down; the random plans draw from
    // all the depths.
    for (int depth = kMinDepth; depth <= kMaxDepth; depth += 3)
        for (int months = 1; months <= kMaxMonths; ++months)
            for (bool newMode : {false, true}) {
                PlanRun run(depth, months, newMode);
                EXPECT_TRUE(
                    CheckExplainedRun(run, std::to_string(depth) + "/" + std::to_string(months)));
            }
}

// The recorder changes nothing: the table is the one a run without it writes.
TEST(Explanation, RecordingLeavesTheFiguresAsTheyAre) {
    PlanRun plain(6, 12, true);
    plain.Run();
    PlanRun recorded(6, 12, true);
    ExplanationRecorder recorder(recorded.settings);
    recorded.calculation.RunCalculation(&recorder);
    // Fatal, because the loop below indexes both tables by the first one's row count.
    ASSERT_EQ(plain.plan.RowCount(), recorded.plan.RowCount());
    for (int row = 0; row < plain.plan.RowCount(); ++row)
        EXPECT_EQ(plain.Row(row), recorded.Row(row)) << row;
}

// The explanations are the run's: settings edited after it change no operand's text or name,
// however late the explanation is first asked for.
TEST(Explanation, SettingsEditedAfterTheRunChangeNoExplanation) {
    for (const bool newMode : {false, true}) {
        PlanRun asked(5, 12, newMode);
        ExplanationRecorder askedAtOnce(asked.settings);
        asked.calculation.RunCalculation(&askedAtOnce);
        // Copied while the settings are still untouched: this is what the late answer has to
        // equal.
        const std::vector<ExplanationNode> expected = askedAtOnce.Nodes();

        PlanRun edited(5, 12, newMode);
        ExplanationRecorder askedLater(edited.settings);
        edited.calculation.RunCalculation(&askedLater);
        // Headers and labels are overwritten along with the figures, since an operand's name may
        // quote them.
        for (CellTable* table :
             {&edited.settings.BaseValuesTable, &edited.settings.VolumeDiscountTable,
              &edited.settings.PremiumTable, &edited.settings.LeaderBonusTable,
              &edited.settings.ExtraBonusTable})
            for (int row = 0; row < table->RowCount(); ++row)
                for (int column = 0; column < table->ColCount(); ++column)
                    table->SetCell(column, row, "изменено");

        const std::vector<ExplanationNode>& nodes = askedLater.Nodes();
        // Fatal, since the loop pairs the two lists by position.
        ASSERT_EQ(nodes.size(), expected.size()) << newMode;
        bool quotesSettings = false;
        for (size_t at = 0; at < nodes.size(); ++at) {
            const ExplanationNode& node = nodes[at];
            const ExplanationNode& want = expected[at];
            const std::string where = std::to_string(newMode) + ", node " + std::to_string(at);
            EXPECT_EQ(node.leaf, want.leaf) << where;
            // Operations refer to their operands by index, so equal indices throughout the list
            // mean equal trees.
            if (!want.leaf) {
                EXPECT_EQ(node.operation, want.operation) << where;
                EXPECT_EQ(node.left, want.left) << where;
                EXPECT_EQ(node.right, want.right) << where;
                continue;
            }
            EXPECT_EQ(node.text, want.text) << where;
            EXPECT_EQ(node.as, want.as) << where;
            EXPECT_EQ(LeafName(node), LeafName(want)) << where;
            // Only names built from settings texts could pick up the overwritten text, so the
            // search for it is made on these.
            if (NameReadsSettings(want.from.table)) {
                quotesSettings = true;
                EXPECT_EQ(LeafName(node).find("изменено"), std::string::npos) << where;
                EXPECT_FALSE(LeafName(node).empty()) << where;
            }
            EXPECT_EQ(node.from.table, want.from.table) << where;
            EXPECT_EQ(node.from.column, want.from.column) << where;
            EXPECT_EQ(node.from.row, want.from.row) << where;
            EXPECT_EQ(node.from.name, want.from.name) << where;
        }
        // Without one such operand the checks on names quoting settings would never have run, and
        // the test would prove nothing about them.
        EXPECT_TRUE(quotesSettings) << newMode;
    }
}

std::string Formula(const PlanRun& run, const ExplanationRecorder& recorder, int row, int month) {
    // A cell that was not told of becomes "(none)", which fails the comparison instead of reading
    // an empty optional.
    const std::optional<CellExplanation> cell = recorder.ExplainCell(run.plan, month, row);
    return cell ? RussianText(FormulaWords(*cell, recorder.Nodes())) : "(none)";
}

TEST(Explanation, WorkedExamplesInWords) {
    PlanRun run(3, 12);
    ExplanationRecorder recorder(run.settings);
    run.calculation.RunCalculation(&recorder);
    struct Case {
        int row;
        int month;
        const char* words;
    };
    // The figures come from the default settings, so changing a default changes these texts. In
    // the first, 2 × 2 × 60,00 = 240, and ÷ 100 gives 2,40. The two empty cells must give their
    // reason in place of a formula.
    const Case cases[] = {
        {StartPremiumRow(3), 2,
         "Стартовая премия, 2-й месяц = 2 структуры 1-й линии в 1-м месяце × 2 % × 60,00 ÷ 100 "
         "= 2,40"},
        {LineCountRow(2), 3,
         "Колличество структур (2 л.), 3-й месяц = 4 структуры 1-й линии во 2-м месяце × 2 = 8"},
        {MotivationRow(3), 1, "Мотивация, 1-й месяц = 2 × 24,00 × 28,6 % ÷ 100 = 13,73"},
        {LineCountRow(3), 2,
         "Колличество структур (3 л.), 2-й месяц: пусто — в прошлом месяце в линии выше не было "
         "структуры"},
        {GroupPremiumRow(3), 1,
         "Групповая премия, 1-й месяц: пусто — в 1-м месяце этого ещё нет: нет партнёров "
         "прошлого месяца, премий и бонусов, структуры есть только в 1-й линии"},
    };
    for (const Case& c : cases) EXPECT_EQ(Formula(run, recorder, c.row, c.month), c.words);
}

// A letter in a settings cell the run reads stops the run there, and the recorder names the
// cell and its text: also for the registrations, which the run reads from the plan cell it copied
// them to.
TEST(Explanation, StoppedRunNamesTheCellItCouldNotRead) {
    struct Table {
        SourceTable table;
        // A pointer to member picks the same table out of any SettingsTables, here both the
        // defaults and the run being spoiled.
        CellTable SettingsTables::*cells;
    };
    // The extra-bonus table is left out because the run reads none of its cells.
    const Table tables[] = {{SourceTable::Base, &SettingsTables::BaseValuesTable},
                            {SourceTable::Discount, &SettingsTables::VolumeDiscountTable},
                            {SourceTable::Premium, &SettingsTables::PremiumTable},
                            {SourceTable::Leader, &SettingsTables::LeaderBonusTable}};
    int stopped = 0;
    for (const Table& t : tables) {
        const PlanRun defaults(3, 12);  // kept alive: the shape is read from its table
        const CellTable& shape = defaults.settings.*t.cells;
        // Row 0 is included because the base values start there, with the registrations; column 0
        // holds labels the run does not read.
        for (int row = 0; row < shape.RowCount(); ++row)
            for (int column = 1; column < shape.ColCount(); ++column) {
                PlanRun run(3, 12);
                (run.settings.*t.cells).SetCell(column, row, "Q");
                ExplanationRecorder recorder(run.settings);
                try {
                    // A run that gets through did not read the spoiled cell, so there is no stop
                    // to check. An exception of another type is not caught and fails the test.
                    run.calculation.RunCalculation(&recorder);
                    continue;  // a cell the run does not read
                } catch (const EConvertError&) {
                }
                ++stopped;
                const std::string where = std::to_string(static_cast<int>(t.table)) + " " +
                                          std::to_string(column) + ":" + std::to_string(row);
                ASSERT_TRUE(recorder.Stop().has_value()) << where;
                // A stop can name an operation instead of a cell, as an overflow does, so the cell
                // is checked before it is read.
                ASSERT_TRUE(recorder.Stop()->cell.has_value()) << where;
                EXPECT_EQ(recorder.Stop()->cell->table, t.table) << where;
                EXPECT_EQ(recorder.Stop()->cell->column, column) << where;
                EXPECT_EQ(recorder.Stop()->cell->row, row) << where;
                EXPECT_EQ(recorder.Stop()->cellText, "Q") << where;
            }
    }
    // Guards against a loop that passes because no spoiled cell was ever read. The fault table
    // test lists 41 cells read by a plan of this shape, so 20 is a loose floor.
    EXPECT_GE(stopped, 20);  // base values, discount scale, premium scale and leader percents
}

TEST(Explanation, StoppedRunNamesTheOperationThatOverflowed) {
    PlanRun run(3, 12);
    // Just inside the range of an 80-bit decimal, whose largest value is about 1,19E4932: the text
    // can still be read, but the first product with the 2 registrations, 2E4932, cannot be held.
    run.settings.BaseValuesTable.SetCell(1, kStartSumRow, "1E4932");
    ExplanationRecorder recorder(run.settings);
    EXPECT_THROW(run.calculation.RunCalculation(&recorder), EOverflow);
    ASSERT_TRUE(recorder.Stop().has_value());
    // Fatal, because the index is used on the next line and a negative one names no operation.
    ASSERT_GE(recorder.Stop()->node, 0);
    const ExplanationNode& node = recorder.Nodes()[recorder.Stop()->node];
    // Only an operation has operands, so this must hold before node.right is followed.
    ASSERT_FALSE(node.leaf);
    EXPECT_EQ(node.operation, Operation::Mul);
    // The start sum is the right operand, quoted as it was typed in the settings.
    EXPECT_EQ(recorder.Nodes()[node.right].text, "1E4932");
}

}  // namespace
}  // namespace miretan
