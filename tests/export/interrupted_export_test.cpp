// SPDX-License-Identifier: GPL-3.0-or-later
// Exports interrupted at random moments, by signals that can be caught and by SIGKILL: the
// target is always a whole workbook or absent, a caught signal leaves no temporary file, and
// the next export removes what SIGKILL left, so the folder ends with the target alone.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>

#include "export/archive_check.h"
#include "export/sheet_writer.h"
#include "export/workbook_export.h"
#include "export_test_support.h"
#include "plan_process.h"
#include "platform/temporary_name.h"

namespace miretan {
namespace {

using namespace testing_export;
using namespace std::chrono;

// The pending workbook, or a part file libxlsxwriter had not yet unlinked.
bool IsLeftover(const std::string& name) {
    return platform::IsTemporaryName(name) || exporting::IsPartFileName(name.c_str());
}

std::set<std::string> Leftovers(const std::string& folder) {
    std::set<std::string> leftovers;
    for (const std::string& name : FolderEntries(folder))
        if (IsLeftover(name)) leftovers.insert(name);
    return leftovers;
}

std::string Listing(const std::string& folder) {
    std::string text;
    for (const auto& [name, bytes] : Snapshot(folder))
        text += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
    return text;
}

std::string WorkbookProblem(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    return exporting::FindWorkbookProblem(
        {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

TEST(InterruptedExport, KillsAtRandomMomentsLeaveOnlyTheWholeTarget) {
    ScratchFolder folder;
    const std::string target = folder / "МП.xlsx";
    const std::vector<std::string> args = {"--depth", "12", "--new", "--xlsx", target};

    // One export without interruption tells how long one takes here; the delays spread over it.
    const auto start = steady_clock::now();
    ASSERT_EQ(RunPlanCommand(args).status, 0);
    const auto whole = duration_cast<microseconds>(steady_clock::now() - start);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(0, whole.count() * 5 / 4);
    const int signals[] = {SIGKILL, SIGTERM, SIGINT};
    bool leftByKill = false;
    bool diedOfACaughtSignal = false;
    for (int round = 0; round < 300; ++round) {
        const int signal = signals[round % 3];
        SCOPED_TRACE("round " + std::to_string(round) + ", signal " + std::to_string(signal));
        const auto before = Leftovers(folder.Path());
        const PlanProcess run =
            RunPlanCommand(args, std::nullopt, ChildSignal{signal, microseconds(delay(random))});
        const bool killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == signal;
        ASSERT_TRUE(killed || (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0))
            << "status " << run.status << "\n"
            << run.stderrText;

        if (std::filesystem::exists(target)) {
            ASSERT_EQ(WorkbookProblem(target), "");
        }
        for (const std::string& name : FolderEntries(folder.Path()))
            ASSERT_TRUE(name == "МП.xlsx" || IsLeftover(name)) << name;
        const auto after = Leftovers(folder.Path());
        if (signal == SIGKILL) {
            leftByKill |= after.size() > before.size();
        } else {
            // A caught signal removes the export's own file; what SIGKILL left before may still
            // be there when the signal came before the export's clean-up.
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
                << Listing(folder.Path()) << "status " << run.status;
            diedOfACaughtSignal |= killed;
        }
    }
    // Or the delays no longer reach into the export.
    EXPECT_TRUE(leftByKill);
    EXPECT_TRUE(diedOfACaughtSignal);

    ASSERT_EQ(RunPlanCommand(args).status, 0);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"МП.xlsx"});
    EXPECT_EQ(WorkbookProblem(target), "");
    EXPECT_EQ(ReadWorkbook(target).status, 0);
}

// What the next export removes, and what it must leave alone: what a dead writer left (its
// unlocked temporary file, the empty part file it made meanwhile, an older version's unlocked
// stage folder), never what is held or only looks like ours.
TEST(StaleFiles, OnlyWhatADeadExportLeftIsRemoved) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    ScratchFolder elsewhere;
    WriteBytes(elsewhere / "keep", "not ours to remove");
    const auto makeFile = [&](const std::string& name, const std::string& bytes, fs::perms perms,
                              fs::file_time_type::duration age = {}) {
        WriteBytes(folder / name, bytes);
        fs::permissions(folder / name, perms);
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    };
    constexpr auto kOwn = fs::perms::owner_read | fs::perms::owner_write;

    // A writer killed while libxlsxwriter had one part file made and not yet unlinked.
    makeFile(".~МП.xlsx.miretan-0deadwrite.tmp", "half a workbook", kOwn);
    makeFile("tmp.AbCdEf1234", "", kOwn);
    const std::string deadStage = folder / ".~miretan-0deadwrite.tmp";
    fs::create_directory(deadStage);
    WriteBytes(deadStage + "/tmp.AbCdEf1234", "a part of a plan");
    WriteBytes(deadStage + "/.miretan-abcdefghij.tmp", "half a workbook");

    // Held by a live writer.
    makeFile(".~МП.xlsx.miretan-0alivewrit.tmp", "being written", kOwn);
    const int aliveFd = ::open((folder / ".~МП.xlsx.miretan-0alivewrit.tmp").c_str(), O_RDONLY);
    const std::string aliveStage = folder / ".~miretan-0alivewrit.tmp";
    fs::create_directory(aliveStage);
    WriteBytes(aliveStage + "/tmp.XyZ", "being written");
    const int aliveStageFd = ::open(aliveStage.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(aliveFd, 0);
    ASSERT_GE(aliveStageFd, 0);
    ASSERT_EQ(::flock(aliveFd, LOCK_EX), 0);
    ASSERT_EQ(::flock(aliveStageFd, LOCK_EX), 0);

    // The user's: named like a part file but not empty, not as libxlsxwriter makes it, or made
    // long before the dead writer's last change; named almost like a stage or a temporary file.
    makeFile("tmp.UsersOwn12", "the user's own file", kOwn);
    makeFile("tmp.UsersOwn34", "", kOwn | fs::perms::group_read | fs::perms::others_read);
    makeFile("tmp.UsersOwn56", "", kOwn, std::chrono::hours(1));
    makeFile("tmp.UsersOwn789", "", kOwn);
    for (const char* name : {".~miretan-short.tmp", ".~miretan-ABCDEFGHIJ.tmp",
                             ".~miretan-abcdefghijk.tmp", ".~miretan-abcdefghij.xlsx"}) {
        fs::create_directory(folder / name);
        WriteBytes(folder / name + "/inside", "kept");
    }
    WriteBytes(folder / ".~miretan-aregularfi.tmp", "a file");
    fs::create_directory_symlink(elsewhere.Path(), folder / ".~miretan-asymlinkto.tmp");
    fs::create_symlink(elsewhere / "keep", folder / ".~МП.xlsx.miretan-asymlinkto.tmp");
    WriteBytes(folder / ".miretan-abcdefghij.tmp", "left by an older version");

    auto expected = Snapshot(folder.Path());
    for (auto it = expected.begin(); it != expected.end();)
        it = it->first.find("0deadwrite") != std::string::npos || it->first == "tmp.AbCdEf1234"
                 ? expected.erase(it)
                 : ++it;

    ExportTableToWorkbook(PlanShapedTable(3, 12, 12), folder / "МП.xlsx");
    ::close(aliveFd);
    ::close(aliveStageFd);

    auto after = Snapshot(folder.Path());
    EXPECT_EQ(WorkbookProblem(folder / "МП.xlsx"), "");
    after.erase("МП.xlsx");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(ReadBytes(elsewhere / "keep"), "not ours to remove");
}

TEST(ExportSignals, DispositionsAreRestoredAfterAnExport) {
    ScratchFolder folder;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &previous), 0);

    ExportTableToWorkbook(PlanShapedTable(3, 1, 1), folder / "МП.xlsx");

    struct sigaction now {};
    for (int signal : {SIGINT, SIGTERM, SIGXFSZ}) {
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
    ASSERT_EQ(::sigaction(SIGHUP, &previous, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN) << "an ignored signal stays ignored";
}

}  // namespace
}  // namespace miretan
