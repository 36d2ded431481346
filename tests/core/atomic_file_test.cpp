// SPDX-License-Identifier: GPL-3.0-or-later
// The one atomic writer: what it leaves in the folder, what it refuses before writing, and the
// temporary files it removes or keeps.

#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "platform/temporary_name.h"
#include "scratch_folder.h"

namespace miretan::platform {
namespace {

using testing_core::PathOfUtf8;
using testing_core::ScratchFolder;

TEST(AtomicFile, ReplacesTheTargetAndLeavesNothingElse) {
    const ScratchFolder folder;
    const std::string target = folder / "план.mpplan";
    WriteFileAtomically(target, "old", nullptr);
    WriteFileAtomically(target, "new", nullptr);
    EXPECT_EQ(folder.Read("план.mpplan"), "new");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"план.mpplan"});
}

TEST(AtomicFile, ARefusedWriteKeepsTheOldFile) {
    const ScratchFolder folder;
    const std::string target = folder / "report.pdf";
    WriteFileAtomically(target, "old", nullptr);
    std::string seen;
    const auto refuse = [&seen](std::string_view written) {
        seen = written;
        throw FileCause(Words::Verbatim("не то"));
    };
    EXPECT_THROW(WriteFileAtomically(target, "new", refuse), FileCause);
    EXPECT_EQ(seen, "new");  // the check saw what the disk holds
    EXPECT_EQ(folder.Read("report.pdf"), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"report.pdf"});
}

TEST(AtomicFile, MoreThanTheLimitIsRefusedBeforeAnythingIsWritten) {
    const ScratchFolder folder;
    const std::string target = folder / "plan.mpplan";
    WriteFileAtomically(target, "old", nullptr);
    bool checked = false;
    const auto check = [&checked](std::string_view) { checked = true; };
    const std::string bytes((1 << 20) + 1, 'x');
    try {
        WriteFileAtomically(target, bytes, check, 1 << 20);
        ADD_FAILURE() << "written";
    } catch (const FileTooLarge& error) {
        EXPECT_STREQ(error.what(), "файл больше 1 МиБ");
    }
    EXPECT_FALSE(checked);
    EXPECT_EQ(folder.Read("plan.mpplan"), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"plan.mpplan"});
    // Exactly the limit is written.
    WriteFileAtomically(target, bytes.substr(1), check, 1 << 20);
    EXPECT_TRUE(checked);
}

TEST(AtomicFile, DestinationsThatCannotTakeAFileHaveTheirOwnCauses) {
    const ScratchFolder folder;
    std::filesystem::create_directory(PathOfUtf8(folder / "папка"));
    folder.Write("file", "a file");
    const struct {
        std::string path;
        std::string cause;
    } cases[] = {
        {"", "имя файла не задано"},
        {folder / "нет/plan.mpplan", "папка не существует"},
        {folder / "file/plan.mpplan", "часть пути к папке — файл, а не папка"},
        {folder / "папка", "на месте файла находится папка"},
        {folder / "папка/..", "на месте файла находится папка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            WriteFileAtomically(c.path, "bytes", nullptr);
            ADD_FAILURE() << "written";
        } catch (const FileCause& cause) {
            EXPECT_EQ(cause.what(), c.cause);
        }
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"file", "папка"}));
}

// A temporary file of ours that no writer holds is removed by the next write into the folder;
// what only looks like one is the user's and stays.
TEST(AtomicFile, TheNextWriteRemovesStaleTemporaryFilesOfOursOnly) {
    const ScratchFolder folder;
    const std::string stale = TemporaryNameFor("план.mpplan");
    ASSERT_TRUE(IsTemporaryName(stale));
    folder.Write(stale, "half a plan");
    const std::set<std::string> others = {
        ".~план.mpplan.miretan-ABCDEFGHIJ.tmp",  // not our alphabet
        ".~план.mpplan.miretan-abcdefghi.tmp",   // one character short
        ".~.miretan-abcdefghij.tmp",             // no target's name
        ".~miretan-abcdefghij.tmp",              // an export's stage name
        "план.mpplan.miretan-abcdefghij.tmp",    // not hidden
    };
    for (const std::string& name : others) {
        EXPECT_FALSE(IsTemporaryName(name)) << name;
        folder.Write(name, "the user's");
    }
    // Windows cannot lock it: there a temporary file is stale once it is old.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(PathOfUtf8(folder / stale), old);

    WriteFileAtomically(folder / "other.pdf", "pdf", nullptr);
    std::set<std::string> expected = others;
    expected.insert("other.pdf");
    EXPECT_EQ(folder.Names(), expected);
}

// The temporary name keeps the target's name recognisable but never grows past a file name's
// 255 bytes, and never cuts a character in two.
TEST(AtomicFile, TemporaryNamesAreShortAndWholeCharacters) {
    std::string letters;
    while (letters.size() < 254) letters += "я";
    for (const std::string& target :
         {std::string("a"), std::string(255, 'a'), letters, "x" + letters}) {
        const std::string name = TemporaryNameFor(target);
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsTemporaryName(name));
        EXPECT_LE(name.size(), 2 + 100 + 23u);
        EXPECT_EQ(name.substr(2, std::min<std::size_t>(target.size(), 2)), target.substr(0, 2));
        // The kept part of the name is whole UTF-8: it ends before the marker on a lead byte
        // boundary, so the marker's dot follows a complete character.
        const std::string kept = name.substr(2, name.size() - 2 - 23);
        EXPECT_EQ(target.compare(0, kept.size(), kept), 0);
        EXPECT_TRUE(kept.size() == target.size() ||
                    (static_cast<unsigned char>(target[kept.size()]) & 0xC0) != 0x80);
    }
}

}  // namespace
}  // namespace miretan::platform
