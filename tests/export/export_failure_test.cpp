// SPDX-License-Identifier: GPL-3.0-or-later
// Failed exports: the message names the file and the cause, and the folder is left exactly as
// it was, an existing workbook byte for byte, with no temporary file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "export/workbook_export.h"
#include "export_test_support.h"

namespace miretan {
namespace {

using namespace testing_export;

const CellTable& Plan() {
    static const CellTable table = PlanShapedTable(12, 12, 12);
    return table;
}

// Exports into `target` expecting failure; returns the message.
std::string FailedExport(const std::string& target) {
    try {
        ExportTableToWorkbook(Plan(), target);
    } catch (const EExportError& error) {
        return error.what();
    }
    ADD_FAILURE() << "the export of " << target << " reported success";
    return {};
}

struct FailureCase {
    const char* name;
    std::function<std::string(const ScratchFolder&)> prepare;  // returns the target
    const char* cause;
    bool linuxOnly = false;  // a kind of file or folder Windows does not have
};

const FailureCase FailureCases[] = {
    {"MissingFolder", [](const auto& f) { return f / "нет такой/МП.xlsx"; }, "папка не существует"},
    {"FolderIsAFile",
     [](const auto& f) {
         WriteBytes(f / "заметки.txt", "not a folder");
         return f / "заметки.txt/МП.xlsx";
     },
     "часть пути к папке — файл, а не папка"},
    {"TargetIsAFolder",
     [](const auto& f) {
         std::filesystem::create_directory(PathOfUtf8(f / "МП.xlsx"));
         WriteBytes(f / "МП.xlsx/inside", "kept");
         return f / "МП.xlsx";
     },
     "на месте файла находится папка"},
    {"TargetIsAPipe",
     [](const auto& f) {
         MakeNamedPipe(f / "МП.xlsx");
         return f / "МП.xlsx";
     },
     "на месте файла находится не обычный файл", true},
    {"NoFileName", [](const auto&) { return std::string(); }, "имя файла не задано"},
    // Even root cannot create a file here.
    {"ProcFolder", [](const auto&) { return std::string("/proc/МП.xlsx"); }, "", true},
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailure, NamesFileAndCauseAndChangesNothing) {
    if (GetParam().linuxOnly && OnWindows()) GTEST_SKIP() << "no such file or folder on Windows";
    ScratchFolder folder;
    WriteBytes(folder / "МП старый.xlsx", "an existing workbook\n");
    const std::string target = GetParam().prepare(folder);
    const auto before = Snapshot(folder.Path());

    const std::string message = FailedExport(target);
    EXPECT_EQ(message.rfind("Файл \"" + target + "\" не сохранён: ", 0), 0u) << message;
    EXPECT_TRUE(message.ends_with(GetParam().cause)) << message;
    EXPECT_EQ(Snapshot(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Destinations, ExportFailure, ::testing::ValuesIn(FailureCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A read-only folder: by permission bits for a user, by a read-only bind mount for root.
class ReadOnlyFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (OnWindows())
            GTEST_SKIP() << "a folder's read-only attribute does not keep files out on Windows";
        WriteBytes(folder_ / "МП.xlsx", "the workbook of last month\n");
        if (!RunningAsRoot()) {
            std::filesystem::permissions(folder_.Path(), std::filesystem::perms(0555));
            path_ = folder_.Path();
            return;
        }
        std::filesystem::create_directory(mount_ / "ro");
        path_ = mount_ / "ro";
        const std::string whyNot = MountReadOnly(folder_.Path(), path_);
        if (!whyNot.empty()) GTEST_SKIP() << whyNot;
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) Unmount(path_);
    }

    ScratchFolder folder_;
    ScratchFolder mount_;
    std::string path_;
    bool mounted_ = false;
};

TEST_F(ReadOnlyFolder, LeavesTheExistingWorkbookAndSaysWhy) {
    const auto before = Snapshot(path_);
    const std::string message = FailedExport(path_ + "/МП.xlsx");
    EXPECT_NE(message.find(path_ + "/МП.xlsx"), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with("нет прав на запись в папку") ||
                message.ends_with("папка доступна только для чтения"))
        << message;
    EXPECT_EQ(Snapshot(path_), before);
}

// Root writes through the permission bits, so as root (CI) the export runs as an ordinary user.
TEST(ExportFailure, AWriteProtectedFileIsNotReplaced) {
    const int status = RunAsOrdinaryUser([] {
        ScratchFolder folder;
        WriteBytes(folder / "МП.xlsx", "protected\n");
        // On Windows the read-only attribute.
        std::filesystem::permissions(PathOfUtf8(folder / "МП.xlsx"), std::filesystem::perms(0444));
        const auto before = Snapshot(folder.Path());
        if (!FailedExport(folder / "МП.xlsx").ends_with("файл защищён от записи")) return 1;
        return Snapshot(folder.Path()) == before ? 0 : 2;
    });
    if (status == 77) GTEST_SKIP() << "root, and root could not be given up here";
    EXPECT_EQ(status, 0) << "1: not refused as write-protected, 2: the folder changed";
}

}  // namespace
}  // namespace miretan
