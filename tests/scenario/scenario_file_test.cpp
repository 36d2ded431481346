// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "scenario/scenario_file.h"
#include "scenario/scenario_json.h"
#include "scenario_test_support.h"

namespace miretan {
namespace {

using testing::ReadBytes;
using testing::RunPlan;
using testing::Utf8Path;
using testing::WriteBytes;

// A path that names a device, not a file.
#ifdef _WIN32
constexpr const char* kDevice = "NUL";
#else
constexpr const char* kDevice = "/dev/null";
#endif

// A plan unlike the defaults in every input and in texts a file must carry exactly.
Scenario EditedScenario() {
    Scenario s = DefaultScenario();
    s.depth = 7;
    s.months = 9;
    s.motivation = "31,25";
    s.newMode = true;
    s.tables.BaseValuesTable.SetCell(1, 0, "3");
    // The leading space must survive the file untrimmed. The run must accept it too, because the
    // save and open test expects this plan to finish without an error.
    s.tables.BaseValuesTable.SetCell(1, 2, " 75,5");
    s.tables.VolumeDiscountTable.SetCell(2, 3, "13,75");
    s.tables.LeaderBonusTable.SetCell(5, 2, "");
    // The quotes, the backslash, the line break and the tab cannot stand raw in a JSON string, so
    // this cell comes back intact only if writer and reader agree on the escapes.
    s.tables.PremiumTable.SetCell(0, 1, "Консультант \"1\"\\\n\tновый");
    s.tables.ExtraBonusTable.SetCell(1, 0, "");
    return s;
}

class ScenarioFiles : public testing::TempFolder {};

TEST_F(ScenarioFiles, SaveThenOpenGivesTheSamePlanTable) {
    for (const Scenario& original : {DefaultScenario(), EditedScenario()}) {
        const std::string path = Path("plan.mpplan");
        SaveScenarioFile(original, path);
        const Scenario opened = LoadScenarioFile(path);
        EXPECT_TRUE(SameScenario(opened, original));
        // The dash marks an error text that nobody has written. If both runs stopped, their
        // results could still be equal, so the checks below require the dash to be there
        // afterwards.
        std::string errorBefore = "-";
        std::string errorAfter = "-";
        EXPECT_EQ(RunPlan(opened, &errorAfter), RunPlan(original, &errorBefore));
        EXPECT_EQ(errorBefore, "-");
        EXPECT_EQ(errorAfter, "-");
        // Saving what was opened writes the same bytes.
        const std::string bytes = ReadBytes(path);
        // The save goes over the same path, so the bytes of the first save have to be read before
        // it.
        SaveScenarioFile(opened, path);
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

TEST_F(ScenarioFiles, TextsTheRunRejectsAreKeptAsTyped) {
    // A plan file stores what was typed, and judging it is left to the run. Opening therefore has
    // to succeed here, although the run of the same plan fails.
    Scenario s = DefaultScenario();
    s.tables.BaseValuesTable.SetCell(1, 0, "2,5");
    s.motivation = "abc";
    const std::string path = Path("bad.mpplan");
    SaveScenarioFile(s, path);
    const Scenario opened = LoadScenarioFile(path);
    EXPECT_EQ(opened.tables.BaseValuesTable.GetCell(1, 0), "2,5");
    EXPECT_EQ(opened.motivation, "abc");
    std::string before;
    std::string after;
    EXPECT_EQ(RunPlan(opened, &after), RunPlan(s, &before));
    // Shows that the plan really is one the run rejects; otherwise two empty messages would
    // satisfy the next check.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
}

TEST(ScenarioJson, TheFormatAsDocumented) {
    const std::string text = ScenarioToJson(DefaultScenario());
    // A search backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the text begins with this prefix. Member order, spacing and line breaks are all
    // part of the check.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"miretan-plan\",\n  \"version\": 1,\n  \"inputs\": "
                         "{\"depth\": 3, \"months\": 12, \"motivation\": \"28,6\", \"new\": "
                         "false},\n  \"tables\": {\n    \"base\": [\n      "
                         "[\"Колличество регистраций (ежемесячно)\", \"2\"],",
                         0),
              0u)
        << text;
    // A file written by hand with its own spacing and extra members reads the same.
    const std::string compact =
        R"({"tables":{"extra":[["a","b"],["","1"],["",""],["",""]],)"
        R"("base":[["x","5"],["y","1,00"],["z","70"]],)"
        R"("discount":[["","",""],["","",""],["","",""],["","",""],["","",""],["","",""],)"
        R"(["","",""],["","",""]],"premium":[)" +
        [] {
            // Five rows of six empty cells, with a comma before each row but the first. The reader
            // refuses a table whose row or cell count is off, so the loops must give the exact
            // size.
            std::string rows;
            for (int r = 0; r < 5; ++r)
                rows += std::string(r ? "," : "") + R"(["","","","","",""])";
            return rows;
        }() +
        R"(],"leader":[)" +
        [] {
            // The leader table needs 13 rows of 21 cells; both loops put the comma before every
            // element except the first.
            std::string rows;
            for (int r = 0; r < 13; ++r) {
                rows += r ? ",[" : "[";
                for (int c = 0; c < 21; ++c) rows += c ? ",\"\"" : "\"\"";
                rows += "]";
            }
            return rows;
        }() +
        R"(]},"comment":"ignored","version":1,"format":"miretan-plan",)"
        R"("inputs":{"new":true,"motivation":"","months":1,"depth":12}})";
    // The tables come first here and the format last, the reverse of what the writer does, so the
    // reader has to find members by name. Depth 12 and months 1 are the ends of their allowed
    // ranges.
    const Scenario s = ScenarioFromJson(compact, "hand.mpplan");
    EXPECT_EQ(s.depth, 12);
    EXPECT_EQ(s.months, 1);
    EXPECT_TRUE(s.newMode);
    EXPECT_EQ(s.motivation, "");
    // GetCell takes the column first: the first base row is ["x","5"], so column 1 of row 0 is
    // "5".
    EXPECT_EQ(s.tables.BaseValuesTable.GetCell(1, 0), "5");
    EXPECT_EQ(s.tables.ExtraBonusTable.GetCell(1, 1), "1");
    EXPECT_EQ(s.tables.LeaderBonusTable.GetCell(1, 1), "");
}

// A file with one thing wrong, and the message opening it must give.
struct RefusedFile {
    // Serves as the test's name and as the file's name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // A std::string and not a pointer, because some contents hold a NUL byte, where a C string
    // would end.
    std::string content;
    // The whole message, with the word FILE standing where the path belongs.
    std::string message;
};

std::string WithReplaced(const std::string& from, const std::string& to) {
    std::string text = ScenarioToJson(DefaultScenario());
    // Only the first occurrence is replaced. If the text is not found, replace throws
    // std::out_of_range at npos, so a change in the written format cannot quietly turn a case into
    // the plain default plan.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::vector<RefusedFile> RefusedFileCases() {
    // The prefix shared by the messages. The path is not known while the list is being built, so
    // the test puts it in place of FILE later.
    const std::string p = "Файл \"FILE\" не является планом: ";
    // JSON errors count bytes from 1. In bad_utf8 the text before the motivation takes 99 bytes,
    // its quote is byte 100, the digits are 101 and 102, and the broken byte is 103. A file cut to
    // 200 bytes fails at 201, where the next byte is wanted. The depth in depth_huge is 2^64 + 3:
    // wrapped to 64 bits it would become 3, a valid depth, so it must be refused as it is read. In
    // over_1_mib the padding alone is as long as the limit, so the file around it exceeds it.
    return {
        {"empty", "", p + "это не JSON (ошибка у байта 1)"},
        {"not_json", "Месяц\t1\n", p + "это не JSON (ошибка у байта 1)"},
        {"cut_short", ScenarioToJson(DefaultScenario()).substr(0, 200),
         p + "это не JSON (ошибка у байта 201)"},
        {"bad_utf8", WithReplaced("\"28,6\"", "\"28\xff\""),
         p + "это не JSON (ошибка у байта 103)"},
        {"number_beyond_double", WithReplaced("\"inputs\"", "\"x\": 1e400, \"inputs\""),
         p + "в файле есть число больше примерно 1,8E308 по модулю, такое не читается"},
        {"depth_beyond_double", WithReplaced("\"depth\": 3", "\"depth\": -1E+999"),
         p + "в файле есть число больше примерно 1,8E308 по модулю, такое не читается"},
        {"nul_then_anything", ScenarioToJson(DefaultScenario()) + std::string(1, '\0') + "x",
         p + "после плана есть посторонние данные (с байта " +
             std::to_string(ScenarioToJson(DefaultScenario()).size()) + ")"},
        {"nul_then_a_plan",
         ScenarioToJson(DefaultScenario()) + std::string(1, '\0') +
             ScenarioToJson(EditedScenario()),
         p + "после плана есть посторонние данные (с байта " +
             std::to_string(ScenarioToJson(DefaultScenario()).size()) + ")"},
        {"two_plans", ScenarioToJson(DefaultScenario()) + ScenarioToJson(DefaultScenario()),
         p + "это не JSON (ошибка у байта " +
             std::to_string(ScenarioToJson(DefaultScenario()).size() + 1) + ")"},
        {"array", "[1, 2]", p + "содержимое должно быть объектом JSON"},
        {"other_format", WithReplaced("miretan-plan", "miretan-report"),
         p + "формат \"miretan-report\", а не \"miretan-plan\""},
        {"format_on_two_lines", WithReplaced("miretan-plan", "miretan\\nplan\\u001b"),
         p + "формат \"miretan\\nplan\\x1B\", а не \"miretan-plan\""},
        {"format_number", WithReplaced("\"miretan-plan\"", "7"),
         p + "поле \"format\" должно быть текстом \"miretan-plan\""},
        {"no_format", WithReplaced("\"format\": \"miretan-plan\",", ""), p + "нет поля \"format\""},
        {"version_2", WithReplaced("\"version\": 1", "\"version\": 2"),
         p + "версия формата 2 неизвестна этой программе (она читает версию 1)"},
        {"version_text", WithReplaced("\"version\": 1", "\"version\": \"1\""),
         p + "версия формата \"1\" неизвестна этой программе (она читает версию 1)"},
        {"version_1_0", WithReplaced("\"version\": 1", "\"version\": 1.0"),
         p + "версия формата 1.0 неизвестна этой программе (она читает версию 1)"},
        {"no_inputs", WithReplaced("\"inputs\"", "\"input\""), p + "нет поля \"inputs\""},
        {"depth_2", WithReplaced("\"depth\": 3", "\"depth\": 2"),
         p + "\"inputs.depth\" должно быть от 3 до 12"},
        {"depth_13", WithReplaced("\"depth\": 3", "\"depth\": 13"),
         p + "\"inputs.depth\" должно быть от 3 до 12"},
        {"depth_huge", WithReplaced("\"depth\": 3", "\"depth\": 18446744073709551619"),
         p + "\"inputs.depth\" должно быть целым числом"},
        {"depth_fraction", WithReplaced("\"depth\": 3", "\"depth\": 3.5"),
         p + "\"inputs.depth\" должно быть целым числом"},
        {"months_0", WithReplaced("\"months\": 12", "\"months\": 0"),
         p + "\"inputs.months\" должно быть от 1 до 12"},
        {"months_negative", WithReplaced("\"months\": 12", "\"months\": -1"),
         p + "\"inputs.months\" должно быть от 1 до 12"},
        {"months_text", WithReplaced("\"months\": 12", "\"months\": \"12\""),
         p + "\"inputs.months\" должно быть целым числом"},
        {"motivation_number", WithReplaced("\"28,6\"", "28.6"),
         p + "\"inputs.motivation\" должно быть текстом"},
        {"new_number", WithReplaced("\"new\": false", "\"new\": 0"),
         p + "\"inputs.new\" должно быть true или false"},
        {"no_tables", WithReplaced("\"tables\"", "\"table\""), p + "нет поля \"tables\""},
        {"no_leader", WithReplaced("\"leader\"", "\"leaders\""), p + "нет поля \"tables.leader\""},
        {"row_short",
         WithReplaced("[\"Колличество регистраций (ежемесячно)\", \"2\"]",
                      "[\"Колличество регистраций (ежемесячно)\"]"),
         p + "таблица \"base\" должна быть списком из 3 строк по 2 ячеек"},
        {"row_missing", WithReplaced("[\"Колличество регистраций (ежемесячно)\", \"2\"],", ""),
         p + "таблица \"base\" должна быть списком из 3 строк по 2 ячеек"},
        {"table_object",
         [] {
             // Everything from "extra" on is cut off and written anew: an empty object for the
             // table, then the braces that close "tables" and the file. The text stays valid JSON,
             // so the refusal comes from the table's type.
             std::string text = ScenarioToJson(DefaultScenario());
             return text.substr(0, text.find("\"extra\": [")) + "\"extra\": {}\n  }\n}\n";
         }(),
         p + "таблица \"extra\" должна быть списком из 4 строк по 2 ячеек"},
        {"cell_number", WithReplaced("\"24,00\"", "24"),
         p + "\"tables.base[1][1]\" должно быть текстом"},
        {"cell_null", WithReplaced("\"OC, %\"", "null"),
         p + "\"tables.discount[0][2]\" должно быть текстом"},
        {"over_1_mib",
         WithReplaced("\"inputs\"",
                      "\"padding\": \"" + std::string(kMaxScenarioBytes, 'x') + "\", \"inputs\""),
         p + "файл больше 1 МиБ"},
    };
}

// GoogleTest finds this overload through the argument's namespace and names the case in its
// output, where it would otherwise dump the bytes of the struct.
void PrintTo(const RefusedFile& c, std::ostream* out) { *out << c.name; }

// The folder fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class RefusedFiles : public testing::TempFolder,
                     public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFiles, AreRefusedWithTheirMessageAndChangeNothing) {
    const RefusedFile& c = GetParam();
    const std::string path = Path(std::string(c.name) + ".mpplan");
    WriteBytes(path, c.content);
    std::string expected = c.message;
    // The first FILE is the one in the prefix, and 4 is its length. The path goes in by a single
    // replacement, so a path that itself contains FILE does no harm.
    expected.replace(expected.find("FILE"), 4, path);

    Scenario current = EditedScenario();
    try {
        // The assignment happens only if the load returns, so after a refusal the plan must still
        // equal the edited one. This is what a caller relies on when it opens a file over the
        // current plan.
        current = LoadScenarioFile(path);
        ADD_FAILURE() << "opened";
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    EXPECT_TRUE(SameScenario(current, EditedScenario()));
}

// The list is built before any test body runs, and each case then becomes a test of its own, named
// after the case.
INSTANTIATE_TEST_SUITE_P(Scenario, RefusedFiles, ::testing::ValuesIn(RefusedFileCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScenarioFiles, FilesThatCannotBeReadNameTheCause) {
    const std::string missing = Path("missing.mpplan");
    // The inner handler checks the text and throws the error on, so that the outer macro sees its
    // type. A load that returns normally fails the macro, which is why no ADD_FAILURE is needed
    // here.
    EXPECT_THROW(
        {
            try {
                LoadScenarioFile(missing);
            } catch (const EScenarioError& error) {
                EXPECT_EQ(error.what(),
                          "Файл \"" + missing + "\" не открыт: файл или папка не существует");
                throw;
            }
        },
        EScenarioError);
    try {
        LoadScenarioFile(Folder());
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(),
                  "Файл \"" + Folder() + "\" не открыт: на месте файла находится папка");
    }
    try {
        // A null device can be opened and gives no bytes, so without a check of the file's kind it
        // would be reported as an empty file that is not JSON.
        LoadScenarioFile(kDevice);
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(),
                  "Файл \"" + std::string(kDevice) + "\" не открыт: это не обычный файл");
    }
}

// Names of every file in the folder, to see that a failed save leaves no temporary file.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(testing::Utf8(entry.path().filename()));
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared with a list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ScenarioFiles, AFailedSaveKeepsTheOldFileAndLeavesNothing) {
    const std::string path = Path("plan.mpplan");
    SaveScenarioFile(DefaultScenario(), path);
    const std::string old = ReadBytes(path);

    Scenario unsavable = EditedScenario();
    // One byte that UTF-8 does not allow, in one cell, is enough to refuse the whole save.
    unsavable.tables.BaseValuesTable.SetCell(1, 1, "24\xff");
    try {
        SaveScenarioFile(unsavable, path);
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(),
                  "Файл \"" + path + "\" не сохранён: текст ячейки или поля не в кодировке UTF-8");
    }
    EXPECT_EQ(ReadBytes(path), old);
    // The plan must be the only entry: a temporary file left by the refused save would show up as
    // a second name.
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"plan.mpplan"});

    const std::string noFolder = Path("gone/plan.mpplan");
    try {
        SaveScenarioFile(DefaultScenario(), noFolder);
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(), "Файл \"" + noFolder + "\" не сохранён: папка не существует");
    }
    // This folder stays until the end of the test, which is why the last check lists it next to
    // the plan.
    std::filesystem::create_directory(Path("folder.mpplan"));
    try {
        SaveScenarioFile(DefaultScenario(), Path("folder.mpplan"));
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(), "Файл \"" + Path("folder.mpplan") +
                                    "\" не сохранён: на месте файла находится папка");
    }
#ifdef _WIN32
    // Windows keeps no write bit on folders; a read-only file is what refuses there.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    try {
        SaveScenarioFile(EditedScenario(), path);
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(), "Файл \"" + path + "\" не сохранён: файл защищён от записи");
    }
    // The write permission is returned so that the file can be replaced or deleted again.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(ReadBytes(path), old);
#else
    if (::geteuid() != 0) {  // root writes anywhere
        // Without this bit no entry of the folder can be created, renamed or removed, while the
        // plan itself stays writable. A save that wrote straight into the old file would succeed
        // here and fail the test.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_THROW(SaveScenarioFile(EditedScenario(), path), EScenarioError);
        // Runs even if the check above fails, since EXPECT_THROW does not leave the test, so the
        // folder does not stay locked.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        EXPECT_EQ(ReadBytes(path), old);
    }
#endif
    // The sorted list puts "folder.mpplan" first. Any further name would be the remains of one of
    // the failed saves above.
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"folder.mpplan", "plan.mpplan"}));
}

TEST_F(ScenarioFiles, CyrillicNamesSaveAndOpen) {
    // The name goes through Utf8Path because on Windows a path built from a plain char string is
    // read in the system code page, which would garble the Cyrillic.
    std::filesystem::create_directory(Utf8Path(Path("Планы")));
    const std::string path = Path("Планы/Мой план № 2.mpplan");
    SaveScenarioFile(EditedScenario(), path);
    // Looks for the file independently of the load: if saving and loading garbled the name in the
    // same way, the round trip alone would still pass.
    EXPECT_TRUE(std::filesystem::is_regular_file(Utf8Path(path)));
    EXPECT_TRUE(SameScenario(LoadScenarioFile(path), EditedScenario()));
    const std::string missing = Path("Планы/нет такого.mpplan");
    try {
        LoadScenarioFile(missing);
        ADD_FAILURE();
    } catch (const EScenarioError& error) {
        EXPECT_EQ(error.what(), "Файл \"" + missing + "\" не открыт: файл или папка не существует");
    }
}

#ifdef _WIN32
// A file another program holds open without sharing, as a spreadsheet or an editor does.
class HeldFile {
public:
    // A share mode of 0 makes Windows refuse other opens of the file until the handle is closed.
    // OPEN_EXISTING fails on a missing file and does not create one, so a wrong path shows up in
    // Held().
    explicit HeldFile(const std::string& path)
        : handle_(CreateFileW(Utf8Path(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    // CreateFileW reports failure with INVALID_HANDLE_VALUE and not with null, so that is the
    // value to test before closing.
    ~HeldFile() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    // A copy would close the same handle a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(ScenarioFiles, AFileHeldOpenIsNamedSoAndKept) {
    const std::string path = Path("держу.mpplan");
    SaveScenarioFile(DefaultScenario(), path);
    const std::string old = ReadBytes(path);
    {
        // The handle lives only as long as this block. It must be closed before the bytes are read
        // back below, because that read would be refused as well.
        const HeldFile held(path);
        // The constructor does not report a failed open, and without the hold both calls below
        // would succeed for the wrong reason.
        ASSERT_TRUE(held.Held());
        try {
            SaveScenarioFile(EditedScenario(), path);
            ADD_FAILURE();
        } catch (const EScenarioError& error) {
            EXPECT_EQ(error.what(), "Файл \"" + path +
                                        "\" не сохранён: файл открыт в другой программе, "
                                        "например в табличном редакторе");
        }
        try {
            LoadScenarioFile(path);
            ADD_FAILURE();
        } catch (const EScenarioError& error) {
            EXPECT_EQ(error.what(), "Файл \"" + path +
                                        "\" не открыт: файл открыт в другой программе, "
                                        "например в табличном редакторе");
        }
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"держу.mpplan"});
    // The same save that was refused now goes through, so the refusal came from the hold alone and
    // left nothing behind that blocks the path.
    SaveScenarioFile(EditedScenario(), path);
    EXPECT_TRUE(SameScenario(LoadScenarioFile(path), EditedScenario()));
}
#endif

TEST_F(ScenarioFiles, SavingThroughALinkReplacesTheFileItPointsTo) {
#ifdef _WIN32
    // The skip returns from the test, so on Windows the lines below are compiled but not run.
    GTEST_SKIP() << "symbolic links need an administrator on Windows";
#endif
    const std::string real = Path("real.mpplan");
    SaveScenarioFile(DefaultScenario(), real);
    // Read and write for the owner, read for the group, nothing for others. A file newly created
    // under the common umask of 022 would get 0644, so a lost mode is noticed at the end.
    std::filesystem::permissions(real, std::filesystem::perms(0640));
    // The target is a relative name, which is resolved from the link's own folder and not from the
    // working directory.
    std::filesystem::create_symlink("real.mpplan", Path("link.mpplan"));
    SaveScenarioFile(EditedScenario(), Path("link.mpplan"));
    // Renaming a new file onto the link's path would replace the link itself and leave the real
    // file with the old plan. This check and the next one tell the two outcomes apart.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.mpplan")));
    EXPECT_TRUE(SameScenario(LoadScenarioFile(real), EditedScenario()));
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace miretan
