// SPDX-License-Identifier: GPL-3.0-or-later
// Every settings cell the default run reads, spoiled one at a time: emptied, a point in place of
// the comma, letters, a value beyond the range it is read in. The run stops at the first read
// of that cell with the message quoting the text read; every cell written before that read is
// as in the default run, nothing after it is written and the table is not trimmed. Once the
// cell holds its default text again, the next run equals the default run exactly. Cells the
// default run never reads change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixture.h"

namespace miretan {
namespace {

using testing::PlanRun;

constexpr int kDepth = 3;
constexpr int kMonths = 12;
constexpr int kFullRows = kDepth + kMonths + 16;  // 31, before trimming
constexpr int kBonusHeader = kDepth + 12;
constexpr int kTotal = kDepth + kMonths + 13;

// The steps of a month in the order the run takes them; each writes the rows below.
enum class Step {
    Registrations,
    LineCounts,
    StructureSize,
    PartnerRegistrations,
    GroupTurnover,
    PartnersTurnover,
    PersonalGroupTurnover,
    Motivation,
    Discount,
    StartPremium,
    GroupPremium,
    DepthPremium,
    BonusLines,  // and the total of 21%-groups
    LeaderBonus,
    Expenses,
    Income,
};

Step StepWriting(int row) {
    if (row == kPersonalRegistrationsRow) return Step::Registrations;
    if (row == kPartnerRegistrationsRow) return Step::PartnerRegistrations;
    if (row == kStructureSizeRow) return Step::StructureSize;
    if (row <= LineCountRow(kDepth)) return Step::LineCounts;
    if (row == GroupTurnoverRow(kDepth)) return Step::GroupTurnover;
    if (row == PersonalTurnoverBpRow(kDepth)) return Step::PartnersTurnover;
    if (row == PersonalGroupTurnoverRow(kDepth)) return Step::PersonalGroupTurnover;
    if (row == MotivationRow(kDepth)) return Step::Motivation;
    if (row == DiscountRow(kDepth)) return Step::Discount;
    if (row == StartPremiumRow(kDepth)) return Step::StartPremium;
    if (row == GroupPremiumRow(kDepth)) return Step::GroupPremium;
    if (row == DepthPremiumRow(kDepth)) return Step::DepthPremium;
    if (row == kBonusHeader) return Step::LeaderBonus;
    if (row <= kTotal) return Step::BonusLines;
    return row == kTotal + 1 ? Step::Expenses : Step::Income;
}

enum class Read { Integer, Decimal };

std::string Message(Read read, const std::string& text) {
    return "'" + text +
           (read == Read::Integer ? "' is not a valid integer value"
                                  : "' is not a valid floating point value");
}

using TableOf = CellTable SettingsTables::*;

struct Fault {
    TableOf table;
    int column;
    int row;
    std::string text;
    // Where the run stops: the text quoted, how it was read, the month and the step that read
    // it. Month 0: the default run never reads the cell.
    std::string quoted;
    Read read = Read::Decimal;
    int month = 0;
    Step step = Step::Income;
};

std::string Describe(const Fault& fault) {
    return "cell (" + std::to_string(fault.column) + ", " + std::to_string(fault.row) +
           ") holding '" + fault.text + "'";
}

// The ways a user spoils a number: nothing, a point for the comma, letters, far too large.
std::string WithPoint(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return text + ".0";
    return text.substr(0, comma) + "." + text.substr(comma + 1);
}
std::vector<std::string> Spoiled(const std::string& text) {
    return {"", WithPoint(text), text + "руб", "1E5000"};
}

// A cell read as a whole (an integer, a decimal, a premium key without a dash).
std::vector<Fault> WholeCell(TableOf table, int column, int row, const std::string& text, Read read,
                             int month, Step step) {
    std::vector<Fault> faults;
    for (const std::string& bad : Spoiled(text))
        faults.push_back({table, column, row, bad, bad, read, month, step});
    return faults;
}

// A range "lower-upper": the lower bound is read at the first lookup, the upper bound only once a
// value reaches the lower one. A text without a dash is an empty lower bound in the discount
// table and a single key, read whole, in the premium table.
enum class NoDash { EmptyLowerBound, Key };

std::string Range(const std::string& lower, const std::string& upper) {
    std::string text = lower;
    text += '-';
    text += upper;
    return text;
}

std::vector<Fault> RangeCell(TableOf table, int column, int row, const std::string& lower,
                             const std::string& upper, int month, Step step, int upperMonth,
                             Step upperStep, NoDash noDash) {
    std::vector<Fault> faults;
    for (const std::string& bad : {std::string(), std::string("нет")})
        faults.push_back({table, column, row, bad, noDash == NoDash::Key ? bad : "", Read::Decimal,
                          month, step});
    for (const std::string& bad : Spoiled(lower))
        if (!bad.empty())
            faults.push_back(
                {table, column, row, Range(bad, upper), bad, Read::Decimal, month, step});
    for (const std::string& bad : Spoiled(upper))
        faults.push_back(
            {table, column, row, Range(lower, bad), bad, Read::Decimal, upperMonth, upperStep});
    return faults;
}

void Append(std::vector<Fault>& to, const std::vector<Fault>& faults) {
    to.insert(to.end(), faults.begin(), faults.end());
}

// All cells of the plan table's first kFullRows rows, with the row count in front.
std::vector<std::string> Cells(const CellTable& plan) {
    std::vector<std::string> cells{std::to_string(plan.RowCount())};
    for (int row = 0; row < kFullRows; ++row)
        for (int column = 0; column <= kMonths; ++column)
            cells.push_back(plan.GetCell(column, row));
    return cells;
}

class FaultTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlanRun run(kDepth, kMonths);
        run.Run();
        defaultRun_ = new std::vector<std::string>(Cells(run.plan));
        // The default run's month cells as they stood before the trimming moved the three total
        // rows up over the empty bonus lines.
        const int trimmed = run.plan.RowCount();
        ASSERT_EQ(trimmed, 23);
        untrimmed_ = new std::vector<std::vector<std::string>>(kMonths + 1,
                                                               std::vector<std::string>(kFullRows));
        for (int column = 1; column <= kMonths; ++column)
            for (int row = 1; row < kFullRows; ++row) {
                std::string& cell = (*untrimmed_)[column][row];
                if (row < trimmed - 3)
                    cell = run.plan.GetCell(column, row);
                else if (row >= kFullRows - 3)
                    cell = run.plan.GetCell(column, row - (kFullRows - trimmed));
            }
    }
    static void TearDownTestSuite() {
        delete defaultRun_;
        delete untrimmed_;
    }

    // The table a run stopped by the fault must leave: the labels, every month before the stop
    // as in the default run, the stop month up to the failing step, nothing after it.
    static std::vector<std::string> StoppedTable(const Fault& fault,
                                                 const std::string& registrations) {
        PlanRun layout(kDepth, kMonths);
        layout.calculation.LayoutPlanTable();
        for (int column = 1; column <= kMonths; ++column)
            for (int row = 1; row < kFullRows; ++row) {
                const bool written = column < fault.month ||
                                     (column == fault.month && StepWriting(row) < fault.step);
                if (written) layout.plan.SetCell(column, row, (*untrimmed_)[column][row]);
            }
        // The registrations text is copied as it stands before anything reads it.
        if (fault.table == &SettingsTables::BaseValuesTable && fault.row == 0) {
            layout.plan.SetCell(1, kPersonalRegistrationsRow, registrations);
            layout.plan.SetCell(1, kStructureSizeRow, registrations);
            layout.plan.SetCell(1, LineCountRow(1), registrations);
        }
        return Cells(layout.plan);
    }

    static void Check(const std::vector<Fault>& faults) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(Describe(fault));
            PlanRun p(kDepth, kMonths);
            CellTable& table = p.settings.*fault.table;
            const std::string original = table.GetCell(fault.column, fault.row);
            ASSERT_NE(fault.text, original);
            table.SetCell(fault.column, fault.row, fault.text);

            const std::string message = p.RunExpectingFailure();
            if (fault.month == 0) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(Cells(p.plan), *defaultRun_);
                continue;
            }
            EXPECT_EQ(message, Message(fault.read, fault.quoted));
            EXPECT_EQ(p.plan.RowCount(), kFullRows);
            EXPECT_EQ(Cells(p.plan), StoppedTable(fault, fault.text));

            table.SetCell(fault.column, fault.row, original);
            EXPECT_EQ(p.RunExpectingFailure(), "");
            EXPECT_EQ(Cells(p.plan), *defaultRun_);
        }
    }

    static std::vector<std::string>* defaultRun_;
    static std::vector<std::vector<std::string>>* untrimmed_;  // [column][row]
};

std::vector<std::string>* FaultTable::defaultRun_ = nullptr;
std::vector<std::vector<std::string>>* FaultTable::untrimmed_ = nullptr;

constexpr TableOf kBase = &SettingsTables::BaseValuesTable;
constexpr TableOf kDiscount = &SettingsTables::VolumeDiscountTable;
constexpr TableOf kPremium = &SettingsTables::PremiumTable;
constexpr TableOf kLeader = &SettingsTables::LeaderBonusTable;

TEST_F(FaultTable, BaseValues) {
    std::vector<Fault> faults;
    // Registrations: copied verbatim into month 1, then read as an integer for the growth matrix.
    Append(faults, WholeCell(kBase, 1, 0, "2", Read::Integer, 1, Step::GroupTurnover));
    faults.push_back(
        {kBase, 1, 0, "2147483648", "2147483648", Read::Integer, 1, Step::GroupTurnover});
    faults.push_back({kBase, 1, 0, "2,0", "2,0", Read::Integer, 1, Step::GroupTurnover});
    // The start sum is first read by the group turnover, the monthly turnover by the
    // personal-group turnover of month 1.
    Append(faults, WholeCell(kBase, 1, 1, "24,00", Read::Decimal, 1, Step::GroupTurnover));
    Append(faults, WholeCell(kBase, 1, 2, "60,00", Read::Decimal, 1, Step::PersonalGroupTurnover));
    Check(faults);
}

TEST_F(FaultTable, DiscountRanges) {
    // Personal-group turnovers of months 1 to 6: 108, 324, 876, 2100, 4668, 9924. Every lookup
    // reads all seven lower bounds; an upper bound is first read in the month whose turnover
    // reaches its lower one.
    struct Range {
        int row;
        const char* lower;
        const char* upper;
        int upperMonth;
    };
    const Range ranges[] = {
        {1, "6000", "10000000000", 6}, {2, "3300", "5999", 5}, {3, "1900", "3299", 4},
        {4, "1000", "1899", 4},        {5, "600", "999", 3},   {6, "200", "599", 2},
        {7, "50", "190", 1},
    };
    std::vector<Fault> faults;
    for (const Range& r : ranges)
        Append(faults, RangeCell(kDiscount, 1, r.row, r.lower, r.upper, 1, Step::Discount,
                                 r.upperMonth, Step::Discount, NoDash::EmptyLowerBound));
    Check(faults);
}

TEST_F(FaultTable, DiscountPercents) {
    // A percent is read when its range matches: 4 in month 1, 6 in month 2, 10 in month 3, 14 in
    // month 4, 19 in month 5, 21 from month 6. No month's turnover lies between 1000 and 1899,
    // so 12,5 is never read.
    struct Percent {
        int row;
        const char* text;
        int month;
    };
    const Percent percents[] = {{1, "21", 6}, {2, "19", 5}, {3, "14", 4}, {4, "12,5", 0},
                                {5, "10", 3}, {6, "6", 2},  {7, "4", 1}};
    std::vector<Fault> faults;
    for (const Percent& p : percents)
        Append(faults,
               WholeCell(kDiscount, 2, p.row, p.text, Read::Decimal, p.month, Step::Discount));
    Check(faults);
}

TEST_F(FaultTable, PremiumKeys) {
    // The first premium lookup (start premium of month 2, discount 6) reads every key, and of
    // the ranges the lower bound; the upper bound of 10-12,5 is first read at discount 10 (month
    // 3), that of 19-21 at discount 19 (month 5).
    std::vector<Fault> faults;
    Append(faults, WholeCell(kPremium, 1, 1, "6", Read::Decimal, 2, Step::StartPremium));
    Append(faults, RangeCell(kPremium, 1, 2, "10", "12,5", 2, Step::StartPremium, 3,
                             Step::StartPremium, NoDash::Key));
    Append(faults, WholeCell(kPremium, 1, 3, "14", Read::Decimal, 2, Step::StartPremium));
    Append(faults, RangeCell(kPremium, 1, 4, "19", "21", 2, Step::StartPremium, 5,
                             Step::StartPremium, NoDash::Key));
    Check(faults);
}

TEST_F(FaultTable, PremiumPercents) {
    // Row r is the premium row of the discount first reached in month r + 1 (6, 10, 14, 19);
    // columns 2, 3 and 4 are read by the start, group and depth premiums of that month.
    const char* const texts[5][5] = {{},
                                     {"", "", "2", "0", "0"},
                                     {"", "", "4", "2", "0"},
                                     {"", "", "4", "3", "0"},
                                     {"", "", "4", "3", "2"}};
    const Step steps[5] = {Step::Income, Step::Income, Step::StartPremium, Step::GroupPremium,
                           Step::DepthPremium};
    std::vector<Fault> faults;
    for (int row = 1; row <= 4; ++row)
        for (int column = 2; column <= 4; ++column)
            Append(faults, WholeCell(kPremium, column, row, texts[row][column], Read::Decimal,
                                     row + 1, steps[column]));
    Check(faults);
}

TEST_F(FaultTable, LeaderBonusPercents) {
    // The leader bonus of month n reads column c (the first-line count of the month: 2 in
    // months 7 and 8, 4 in 9 and 10, 6 in 11, 8 in 12) at the bonus line after the deepest one
    // of the month counted before. Nothing else of the table is read.
    struct Use {
        int column;
        int row;
        int month;
    };
    const Use uses[] = {{2, 1, 7},  {2, 2, 8},  {4, 2, 9},  {4, 3, 10}, {6, 2, 11},
                        {6, 3, 11}, {8, 2, 12}, {8, 3, 12}, {8, 4, 12}};
    std::vector<Fault> faults;
    PlanRun defaults(kDepth, kMonths);
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 20; ++column) {
            int month = 0;
            for (const Use& use : uses)
                if (use.column == column && use.row == row) month = use.month;
            const std::string text = defaults.settings.LeaderBonusTable.GetCell(column, row);
            for (std::string bad : Spoiled(text.empty() ? "0,5" : text)) {
                if (bad == text) bad = "нет";  // an empty cell spoiled by emptying
                faults.push_back(
                    {kLeader, column, row, bad, bad, Read::Decimal, month, Step::LeaderBonus});
            }
        }
    Check(faults);
}

TEST_F(FaultTable, CellsNoStepReads) {
    // Labels, level numbers, qualifications, payment kinds and the whole extra-bonus table.
    std::vector<Fault> faults;
    PlanRun defaults(kDepth, kMonths);
    auto unread = [&](TableOf table, int column, int row) {
        const std::string text = (defaults.settings.*table).GetCell(column, row);
        for (const std::string& bad : Spoiled(text))
            if (bad != text) faults.push_back({table, column, row, bad, bad});
    };
    for (int row = 0; row < 3; ++row) unread(kBase, 0, row);
    for (int row = 0; row < 8; ++row) unread(kDiscount, 0, row);
    for (int column = 1; column <= 2; ++column) unread(kDiscount, column, 0);
    for (int row = 0; row < 5; ++row) {
        unread(kPremium, 0, row);
        unread(kPremium, 5, row);
    }
    for (int column = 1; column <= 4; ++column) unread(kPremium, column, 0);
    for (int column = 0; column <= 20; ++column) unread(kLeader, column, 0);
    for (int row = 1; row <= 12; ++row) unread(kLeader, 0, row);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            unread(&SettingsTables::ExtraBonusTable, column, row);
    Check(faults);
}

}  // namespace
}  // namespace miretan
