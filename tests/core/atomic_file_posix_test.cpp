// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic writer where POSIX shows more than Windows can: names of 255 bytes, loops of
// symbolic links, locks held by a live writer, a file-size limit.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/atomic_file.h"
#include "platform/temporary_name.h"
#include "scratch_folder.h"

namespace miretan::platform {
namespace {

using testing_core::ScratchFolder;

TEST(AtomicFilePosix, TargetNamesUpToTheSystemsLimitAreWritten) {
    std::string letters;
    while (letters.size() + 2 <= 255) letters += "ж";
    for (const std::string& name :
         {std::string(255, 'a'), std::string(251, 'b') + ".pdf", letters, "x" + letters}) {
        SCOPED_TRACE(name.size());
        const ScratchFolder folder;
        WriteFileAtomically(folder / name, "bytes", nullptr);
        WriteFileAtomically(folder / name, "again", nullptr);
        EXPECT_EQ(folder.Read(name), "again");
        EXPECT_EQ(folder.Names(), std::set<std::string>{name});
    }
}

TEST(AtomicFilePosix, ALoopOfLinksIsRefusedAndStaysALink) {
    const ScratchFolder folder;
    std::filesystem::create_symlink("b.pdf", folder / "a.pdf");
    std::filesystem::create_symlink("a.pdf", folder / "b.pdf");
    try {
        WriteFileAtomically(folder / "a.pdf", "pdf", nullptr);
        ADD_FAILURE() << "written";
    } catch (const EFileCause& cause) {
        EXPECT_STREQ(cause.what(), "символические ссылки пути образуют петлю");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a.pdf"));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"a.pdf", "b.pdf"}));
}

// A temporary file whose writer is alive holds its lock; the next writer leaves it.
TEST(AtomicFilePosix, ATemporaryFileALiveWriterLocksStays) {
    const ScratchFolder folder;
    const std::string alive = TemporaryNameFor("plan.mpplan");
    folder.Write(alive, "being written");
    const int fd = ::open((folder / alive).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    WriteFileAtomically(folder / "plan.mpplan", "plan", nullptr);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{alive, "plan.mpplan"}));
    ::close(fd);
    WriteFileAtomically(folder / "plan.mpplan", "plan", nullptr);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"plan.mpplan"});
}

// Beyond a file-size limit the write fails with a Russian cause, not with the signal that would
// end the program, and leaves nothing.
TEST(AtomicFilePosix, AFileSizeLimitIsAFailureWithItsCause) {
    const ScratchFolder folder;
    WriteFileAtomically(folder / "report.pdf", "old", nullptr);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    std::string cause;
    try {
        WriteFileAtomically(folder / "report.pdf", std::string(10000, 'x'), nullptr);
    } catch (const EFileCause& failure) {
        cause = failure.what();
    }
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(cause, "файл слишком велик");
    EXPECT_EQ(folder.Read("report.pdf"), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"report.pdf"});
}

}  // namespace
}  // namespace miretan::platform
