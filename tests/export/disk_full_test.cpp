// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk, on a small tmpfs (root only; skipped where mounting is not permitted). However
// little room is left, an export either leaves a whole workbook or fails and leaves the old one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "export/archive_check.h"
#include "export/export_cause.h"
#include "export/sheet_writer.h"
#include "export/workbook_export.h"
#include "export_test_support.h"

namespace miretan {
namespace {

using namespace testing_export;

class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) GTEST_SKIP() << "mounting a small disk needs root";
        if (::mount("tmpfs", disk_.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(disk_.Path().c_str(), MNT_DETACH);
    }

    // Fills the disk, then gives `room` bytes back.
    void LeaveRoom(long room) {
        const std::string filler = disk_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(1024, 'x');
        long size = 0;
        while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()))
            size += static_cast<long>(block.size());
        ASSERT_EQ(::ftruncate(fd, std::max(0L, size - room)), 0);
        ::close(fd);
    }

    ScratchFolder disk_;
    bool mounted_ = false;
};

const CellTable& Plan() {
    static const CellTable table = PlanShapedTable(12, 12, 12);
    return table;
}

TEST_F(SmallDisk, EitherAWholeWorkbookOrTheOldFileUntouched) {
    const std::string target = disk_ / "МП.xlsx";
    const std::string old = "the workbook of last month\n";
    int failures = 0;
    int successes = 0;
    for (long room : {0L, 2048L, 4096L, 8192L, 12288L, 16384L, 24576L, 32768L, 49152L}) {
        SCOPED_TRACE("room " + std::to_string(room));
        ::unlink((disk_ / "filler").c_str());
        WriteBytes(target, old);
        LeaveRoom(room);
        const auto before = Snapshot(disk_.Path());
        try {
            ExportTableToWorkbook(Plan(), target);
            ++successes;
            EXPECT_EQ(ReadWorkbook(target).text, ExpectedDump(Plan()));
            EXPECT_EQ(Snapshot(disk_.Path()).size(), before.size());
        } catch (const EExportError& error) {
            ++failures;
            EXPECT_NE(std::string(error.what()).find(target), std::string::npos);
            EXPECT_EQ(Snapshot(disk_.Path()), before);
        }
    }
    // Both outcomes must have been seen, or the room steps no longer straddle the workbook.
    EXPECT_GT(failures, 0);
    EXPECT_GT(successes, 0);
}

TEST_F(SmallDisk, AFullTemporaryFolderDoesNotSpoilTheWorkbook) {
    ScratchFolder folder;  // made first: it is made under TMPDIR
    const std::string target = folder / "МП.xlsx";
    LeaveRoom(0);
    const char* previous = std::getenv("TMPDIR");
    const std::optional<std::string> saved = previous ? std::optional(previous) : std::nullopt;
    ::setenv("TMPDIR", disk_.Path().c_str(), 1);

    EXPECT_NO_THROW(ExportTableToWorkbook(Plan(), target));

    saved ? ::setenv("TMPDIR", saved->c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_EQ(ReadWorkbook(target).text, ExpectedDump(Plan()));
}

// libxlsxwriter reports success with its part folder full; the check must not.
TEST_F(SmallDisk, TheCheckRejectsWhatLibxlsxwriterCallsSuccessWithItsPartFolderFull) {
    LeaveRoom(0);
    ScratchFolder folder;
    const std::string path = folder / "parts-lost.xlsx";
    try {
        exporting::WriteWorkbook(Plan(), path, disk_.Path());
    } catch (const exporting::EExportCause&) {
        return;  // an honest failure is fine too
    }
    const std::string bytes = ReadBytes(path);
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    EXPECT_NE(exporting::FindWorkbookProblem({data, bytes.size()}), "");
    EXPECT_NE(ReadWorkbook(path).status, 0) << "the reader opened it after all";
}

}  // namespace
}  // namespace miretan
