// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader finds in exported workbooks: for each table, the whole dump is compared with
// what the table implies, and a few lines are named outright so that a slip in ExpectedDump
// cannot hide the same slip in the export.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "export/workbook_export.h"
#include "export_test_support.h"

namespace miretan {
namespace {

using namespace testing_export;

// Fills month columns like a finished run: counts, amounts with a decimal comma, negative
// expenses and some cells left empty, as steps that pay nothing leave them.
void FillLikeARun(CellTable& table) {
    const int rows = table.RowCount();
    for (int month = 1; month < table.ColCount(); ++month) {
        table.SetCell(month, 1, "1");
        table.SetCell(month, 2, std::to_string(month * 3));
        table.SetCell(month, 4, "24,00");
        // Months 3, 6, 9 and 12 leave row 8 empty, which is why the trimmed twelve-month case
        // lists M9 as absent.
        if (month % 3 != 0) table.SetCell(month, 8, std::to_string(month) + "50,75");
        // Counting from the end keeps these two in the last rows however many rows the trimming
        // left: rows 22 and 23 of the sheet when the table has 23.
        table.SetCell(month, rows - 2, "-60,00");
        table.SetCell(month, rows - 1, month == 1 ? "-36,00" : std::to_string(month * 100) + ",00");
    }
}

// Texts that a spreadsheet would gladly turn into a formula, a number or a truth value. They must
// come back as the same strings, with leading zeros and outer spaces kept.
CellTable OddTexts() {
    CellTable table(4, 3);
    const char* texts[3][4] = {{"Месяц", "1", "", "3"},
                               {"=1+2", "0012", "1E5", "TRUE"},
                               {"", " 5 ", "-0,00", "Общий доход лидера"}};
    // The array is written row by row as it looks on the sheet, while SetCell takes the column
    // first.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) table.SetCell(col, row, texts[row][col]);
    return table;
}

struct ContentCase {
    const char* name;
    // A function rather than a finished table, so the table is built inside the running test and
    // not during static initialization.
    std::function<CellTable()> make;
    std::vector<std::string> mustHold;  // lines named outright
    std::vector<std::string> absent;    // cells the file must not hold at all
};

// Takes the table by value, so a freshly built one can be filled and returned within one
// expression.
CellTable Filled(CellTable table) {
    FillLikeARun(table);
    return table;
}

// A "cols" line gives first column, last column, width, format and boldness. With twelve months
// columns 2 to 13 are wide and 14 to 135 narrow; with one month the wide range is just 2 to 2, and
// the empty table has none. A "cell" line of type "n" with null is a formatted cell without a
// value.
const ContentCase ContentCases[] = {
    {"StartUpLayout",
     [] { return PlanShapedTable(3, 12, 12); },
     {R"(["cols",1,1,30.71,"@",true])", R"(["cols",2,13,15.71,"@",false])",
      R"(["cols",14,135,9.14,"@",false])", R"(["cell","A1","s","@",true,"Месяц"])",
      R"(["cell","M1","s","@",true,"12"])", R"(["cell","A31","s","@",true,"Общий доход лидера"])"},
     {"B2", "M31", "A32", "N1"}},
    {"OneMonth",
     [] { return Filled(PlanShapedTable(3, 1, 1)); },
     {R"(["cols",2,2,15.71,"@",false])", R"(["cols",3,135,9.14,"@",false])",
      R"(["cell","B1","s","@",true,"1"])", R"(["cell","C1","n","@",true,null])",
      R"(["cell","M1","n","@",true,null])", R"(["cell","B5","s","@",false,"24,00"])",
      R"(["cell","B20","s","@",false,"-36,00"])"},
     {"C2", "A21", "B21", "N1"}},
    {"TwelveMonthsTrimmed",
     [] { return Filled(PlanShapedTable(3, 12, 4)); },
     {R"(["cell","A23","s","@",true,"Общий доход лидера"])",
      R"(["cell","M22","s","@",false,"-60,00"])", R"(["cell","L23","s","@",false,"1100,00"])"},
     {"M9", "A24", "M24", "N23"}},
    {"Largest",
     [] { return Filled(PlanShapedTable(12, 12, 12)); },
     {R"(["cell","A40","s","@",true,"Общий доход лидера"])",
      R"(["cell","M40","s","@",false,"1200,00"])"},
     {"A41", "N40"}},
    {"TextsThatLookLikeOtherValues",
     OddTexts,
     {R"(["cell","A2","s","@",true,"=1+2"])", R"(["cell","B2","s","@",false,"0012"])",
      R"(["cell","C2","s","@",false,"1E5"])", R"(["cell","D2","s","@",false,"TRUE"])",
      R"(["cell","B3","s","@",false," 5 "])", R"(["cell","C1","n","@",true,null])"},
     {"A3", "E2", "A4"}},
    {"EmptyTable",
     [] { return CellTable(0, 0); },
     {R"(["cols",1,1,30.71,"@",true])", R"(["cols",2,135,9.14,"@",false])",
      R"(["cell","A1","n","@",true,null])"},
     {"A2", "N1"}},
};

// Lets GoogleTest name the case in its messages instead of printing the bytes of the struct.
void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }

class WorkbookContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(WorkbookContent, ReadsBackAsTheTableAndNothingElse) {
    const CellTable table = GetParam().make();
    ScratchFolder folder;
    const std::string target = folder / "МП.xlsx";
    ExportTableToWorkbook(table, target);

    // Taken before the reader runs, so whatever lies beside the workbook was left by the export
    // itself.
    const auto entries = Snapshot(folder.Path());
    ASSERT_EQ(entries.size(), 1u) << "a temporary file was left behind";
    ASSERT_TRUE(entries.contains("МП.xlsx"));

    const ReadBack read = ReadWorkbook(target);
    ASSERT_EQ(read.status, 0) << "the reader could not open the workbook";
    EXPECT_EQ(read.text, ExpectedDump(table));
    for (const std::string& line : GetParam().mustHold)
        EXPECT_NE(std::find(read.lines.begin(), read.lines.end(), line), read.lines.end()) << line;
    // The closing quote after the reference matters: without it a search for A3 would also find
    // A31.
    for (const std::string& ref : GetParam().absent)
        EXPECT_EQ(read.text.find("[\"cell\",\"" + ref + "\""), std::string::npos) << ref;
    // Nothing below the last row or right of the last column, but the blank bold A1 to M1.
    for (const std::string& line : read.lines) {
        if (!line.starts_with(R"(["cell",")")) continue;
        // The prefix is nine characters long, so index 9 is the column letter and the row starts
        // at index 10. For M31 this gives column 13 and row 31, as stoi stops at the quote. A
        // two-letter column would break this reading.
        const int col = line[9] - 'A' + 1;  // the tables here stay within A to M
        const int row = std::stoi(line.substr(10));
        EXPECT_TRUE((row == 1 && col <= 13) || (row <= table.RowCount() && col <= table.ColCount()))
            << line;
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Tables, WorkbookContent, ::testing::ValuesIn(ContentCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WorkbookExport, ReplacesAnExistingFileAndKeepsItsPermissions) {
    if (OnWindows()) GTEST_SKIP() << "Windows has no permission bits to keep";
    ScratchFolder folder;
    const std::string target = folder / "план.xlsx";
    WriteBytes(target, "an older workbook");
    // 0640 differs from the usual 0644 of a new file, so a replacement that forgot to carry the
    // permissions over would show under the common umask.
    std::filesystem::permissions(target, std::filesystem::perms(0640));

    const CellTable table = PlanShapedTable(3, 2, 2);
    ExportTableToWorkbook(table, target);

    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(Snapshot(folder.Path()).size(), 1u);
    EXPECT_EQ(ReadWorkbook(target).text, ExpectedDump(table));
}

TEST(WorkbookExport, AFileNameWithoutFolderGoesToTheWorkingFolder) {
    ScratchFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(PathOfUtf8(folder.Path()));
    const CellTable table = PlanShapedTable(3, 1, 1);
    // The working folder belongs to the whole process. An exception caught here cannot skip the
    // next line, which would leave later tests in a scratch folder that is about to be removed.
    EXPECT_NO_THROW(ExportTableToWorkbook(table, "МП.xlsx"));
    std::filesystem::current_path(previous);
    EXPECT_EQ(ReadWorkbook(folder / "МП.xlsx").text, ExpectedDump(table));
}

// A link is followed, to a file that exists or not yet: the link stays a link.
TEST(WorkbookExport, WritesThroughASymbolicLink) {
    if (OnWindows()) GTEST_SKIP() << "symbolic links need an administrator on Windows";
    // Link and target lie in separate folders, so the count of entries beside the target shows
    // whether a temporary file stayed there.
    for (const bool fileExists : {true, false}) {
        SCOPED_TRACE(fileExists ? "existing file" : "dangling link");
        ScratchFolder links;
        ScratchFolder files;
        if (fileExists) WriteBytes(files / "МП.xlsx", "an older workbook");
        // The target need not exist for the link to be created; in the second round it points at
        // nothing until the export writes the file.
        std::filesystem::create_symlink(files / "МП.xlsx", links / "МП.xlsx");

        const CellTable table = PlanShapedTable(3, 2, 2);
        ExportTableToWorkbook(table, links / "МП.xlsx");

        // Renaming a finished temporary file over the link's own path would replace the link with
        // a plain file, and this check would fail.
        EXPECT_TRUE(std::filesystem::is_symlink(links / "МП.xlsx"));
        EXPECT_EQ(Snapshot(files.Path()).size(), 1u);
        EXPECT_EQ(ReadWorkbook(files / "МП.xlsx").text, ExpectedDump(table));
    }
}

}  // namespace
}  // namespace miretan
