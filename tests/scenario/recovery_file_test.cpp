// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario/recovery_file.h"
#include "scenario/scenario_file.h"
#include "scenario_test_support.h"

namespace miretan {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class RecoveryFiles : public testing::TempFolder {};

// Differs from the default plan in inputs and tables and carries Cyrillic, quotes and a line break
// both inside and outside the plan, so that escaping is tried in the cells and in the note alike.
Recovery EditedRecovery() {
    Recovery r;
    r.scenario = DefaultScenario();
    r.scenario.depth = 9;
    r.scenario.motivation = "30,5";
    r.scenario.tables.BaseValuesTable.SetCell(1, 1, "48,00");
    r.scenario.tables.PremiumTable.SetCell(0, 1, "Текст \"в кавычках\"\n");
    r.planFile = "/home/пользователь/План \"1\".mpplan";
    r.changed = "2026-12-18T23:10:44Z";
    return r;
}

TEST_F(RecoveryFiles, KeepsThePlanItsFileAndTheTimeOfTheChange) {
    // The first recovery has an empty file name and time, which must come back as empty texts and
    // not count as missing fields. Both are saved to one path, so the second save also replaces an
    // existing file.
    for (const Recovery& original : {Recovery{DefaultScenario(), "", ""}, EditedRecovery()}) {
        const std::string path = Path("1-2.mpplan");
        SaveRecoveryFile(original, path);
        const Recovery read = LoadRecoveryFile(path);
        EXPECT_TRUE(SameScenario(read.scenario, original.scenario));
        EXPECT_EQ(read.planFile, original.planFile);
        EXPECT_EQ(read.changed, original.changed);
        // It is a plan file: it opens as one with the same plan.
        EXPECT_TRUE(SameScenario(LoadScenarioFile(path), original.scenario));
    }
}

TEST_F(RecoveryFiles, AFileThatIsNoRecoveryIsRefusedWithItsName) {
    const std::string plan = Path("plan.mpplan");
    SaveScenarioFile(EditedRecovery().scenario, plan);
    const std::string planText = ReadBytes(plan);
    const auto withNote = [&](const std::string& note) {
        std::string text = planText;
        // The plan text opens with a brace and a line break, so the note becomes the first member
        // of the object, and its trailing comma is valid because "format" follows.
        text.insert(text.find('\n') + 1, "  \"recovery\": " + note + ",\n");
        return text;
    };
    struct Case {
        const char* name;
        std::string content;
        const char* problem;
    };
    // Each note is wrong in one respect: the one without a time has a valid file name, and the one
    // with a numeric file name has a time. The problem is only a fragment that the message must
    // contain.
    const Case cases[] = {
        {"a plain plan file", planText, "нет поля \"recovery\""},
        {"a note that is no object", withNote("[]"), "recovery"},
        {"no time", withNote(R"({"file": ""})"), "recovery.changed"},
        {"a file name that is no text", withNote(R"({"file": 1, "changed": ""})"), "recovery.file"},
        {"cut short", planText.substr(0, planText.size() / 2), "не является планом"},
        {"empty", "", "не является планом"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("damaged.mpplan");
        WriteBytes(path, c.content);
        try {
            LoadRecoveryFile(path);
            // Reached only when the load did not throw; it is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "read";
        } catch (const EScenarioError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("damaged.mpplan"), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
    EXPECT_THROW(LoadRecoveryFile(Path("missing.mpplan")), EScenarioError);
}

TEST_F(RecoveryFiles, AFailedWriteKeepsTheOldFile) {
    const std::string path = Path("1-2.mpplan");
    SaveRecoveryFile(EditedRecovery(), path);
    const std::string before = ReadBytes(path);
    Recovery notUtf8 = EditedRecovery();
    // These two bytes never occur in UTF-8, and everything else in the recovery is valid, so the
    // file name alone causes the refusal.
    notUtf8.planFile = "\xff\xfe";
    EXPECT_THROW(SaveRecoveryFile(notUtf8, path), EScenarioError);
    // Comparing bytes also catches a file that was truncated or partly rewritten before the error
    // was noticed.
    EXPECT_EQ(ReadBytes(path), before);
}

}  // namespace
}  // namespace miretan
