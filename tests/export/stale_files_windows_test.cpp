// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: what a dead export left is removed by the next export into the folder (an old
// temporary file, an older version's stage folder without a held lock file); a workbook being
// written stays even when it looks old, because its writer's handle shares no deletion, and
// libxlsxwriter can still open it by its path the way it does, without sharing.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>

#include "export/workbook_export.h"
#include "export_test_support.h"
#include "platform/pending_write.h"
#include "platform/stale_temporaries.h"
#include "platform/wide_text.h"

namespace miretan {
namespace {

using namespace testing_export;
namespace fs = std::filesystem;

void MakeOld(const std::string& path) {
    fs::last_write_time(PathOfUtf8(path), fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// As minizip opens the workbook on Windows: reading and writing, sharing nothing, replacing it.
void WriteAsLibxlsxwriterDoes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(platform::WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
    DWORD put = 0;
    EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr));
    CloseHandle(file);
}

TEST(StaleFiles, OnlyWhatADeadExportLeftIsRemoved) {
    ScratchFolder folder;
    const std::string deadTemporary = folder / ".~МП.xlsx.miretan-0deadwrite.tmp";
    WriteBytes(deadTemporary, "half a workbook");
    MakeOld(deadTemporary);
    const std::string youngTemporary = folder / ".~МП.xlsx.miretan-0youngwrit.tmp";
    WriteBytes(youngTemporary, "perhaps another export's");
    const std::string deadStage = folder / ".~miretan-0deadwrite.tmp";
    fs::create_directory(PathOfUtf8(deadStage));
    WriteBytes(deadStage + "/tmp.AbCdEf1234", "a part of a plan");
    WriteBytes(deadStage + "/.lock", "left when its writer died");
    const std::string aliveStage = folder / ".~miretan-0alivewrit.tmp";
    fs::create_directory(PathOfUtf8(aliveStage));
    HANDLE lock = CreateFileW(platform::WideFromUtf8(aliveStage + "/.lock").c_str(),
                              GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    const std::string notAStage = folder / ".~miretan-ABCDEFGHIJ.tmp";
    fs::create_directory(PathOfUtf8(notAStage));
    WriteBytes(notAStage + "/inside", "kept");
    WriteBytes(folder / "tmp.AbCdEf1234", "the user's own file");

    ExportTableToWorkbook(PlanShapedTable(3, 12, 12), folder / "МП.xlsx");

    EXPECT_FALSE(fs::exists(PathOfUtf8(deadTemporary)));
    EXPECT_FALSE(fs::exists(PathOfUtf8(deadStage)));
    EXPECT_EQ(ReadBytes(youngTemporary), "perhaps another export's");
    EXPECT_TRUE(fs::exists(PathOfUtf8(aliveStage)));
    EXPECT_EQ(ReadBytes(notAStage + "/inside"), "kept");
    EXPECT_EQ(ReadBytes(folder / "tmp.AbCdEf1234"), "the user's own file");
    CloseHandle(lock);
}

TEST(StaleFiles, AWorkbookBeingWrittenIsNotRemovedEvenWhenItLooksOld) {
    ScratchFolder folder;
    const platform::WriteDestination destination =
        platform::CheckWriteDestination(folder / "МП.xlsx");
    platform::PendingWrite pending(destination);
    const std::string path = pending.PathForWriter();
    WriteAsLibxlsxwriterDoes(path, "a workbook");
    MakeOld(path);  // while nobody has it open
    EXPECT_EQ(pending.SyncAndRead(100), "a workbook");

    platform::RemoveStaleTemporaries(destination.folder);

    EXPECT_EQ(ReadBytes(path), "a workbook");
    pending.Commit();
    EXPECT_EQ(ReadBytes(folder / "МП.xlsx"), "a workbook");
    EXPECT_FALSE(fs::exists(PathOfUtf8(path)));
}

}  // namespace
}  // namespace miretan
