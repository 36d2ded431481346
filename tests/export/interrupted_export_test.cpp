// SPDX-License-Identifier: GPL-3.0-or-later
// Exports interrupted at random moments, by signals that can be caught and by SIGKILL: the
// target is always a whole workbook or absent, a caught signal leaves no temporary folder, and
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
#include "export/workbook_export.h"
#include "export_test_support.h"
#include "plan_process.h"

namespace miretan {
namespace {

using namespace testing_export;
using namespace std::chrono;

bool IsStage(const std::string& name) { return name.rfind(".~miretan-", 0) == 0; }

std::set<std::string> Stages(const std::string& folder) {
    std::set<std::string> stages;
    for (const std::string& name : FolderEntries(folder))
        if (IsStage(name)) stages.insert(name);
    return stages;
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
    bool stageLeftByKill = false;
    bool diedOfACaughtSignal = false;
    for (int round = 0; round < 300; ++round) {
        const int signal = signals[round % 3];
        SCOPED_TRACE("round " + std::to_string(round) + ", signal " + std::to_string(signal));
        const auto before = Stages(folder.Path());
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
            ASSERT_TRUE(name == "МП.xlsx" || IsStage(name)) << name;
        const auto after = Stages(folder.Path());
        if (signal == SIGKILL) {
            stageLeftByKill |= after.size() > before.size();
        } else {
            // A caught signal removes the export's own folder; an older one may be left as the
            // signal found it, half removed.
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
                << Listing(folder.Path()) << "status " << run.status;
            diedOfACaughtSignal |= killed;
        }
    }
    // Or the delays no longer reach into the export.
    EXPECT_TRUE(stageLeftByKill);
    EXPECT_TRUE(diedOfACaughtSignal);

    ASSERT_EQ(RunPlanCommand(args).status, 0);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"МП.xlsx"});
    EXPECT_EQ(WorkbookProblem(target), "");
    EXPECT_EQ(ReadWorkbook(target).status, 0);
}

// What the next export removes, and what it must leave alone.
TEST(StaleStages, OnlyUnlockedStageFoldersAreRemoved) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    ScratchFolder elsewhere;
    WriteBytes(elsewhere / "keep", "not ours to remove");

    const std::string dead = folder / ".~miretan-0deadwrite.tmp";
    fs::create_directory(dead);
    WriteBytes(dead + "/tmp.AbCdEf1234", "a part of a plan");
    WriteBytes(dead + "/.miretan-abcdefghij.tmp", "half a workbook");

    const std::string alive = folder / ".~miretan-0alivewrit.tmp";
    fs::create_directory(alive);
    WriteBytes(alive + "/tmp.XyZ", "being written");
    const int aliveFd = ::open(alive.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(aliveFd, 0);
    ASSERT_EQ(::flock(aliveFd, LOCK_EX), 0);

    // Named almost like a stage, or a stage name that is not a folder of ours.
    for (const char* name : {".~miretan-short.tmp", ".~miretan-ABCDEFGHIJ.tmp",
                             ".~miretan-abcdefghijk.tmp", ".~miretan-abcdefghij.xlsx"}) {
        fs::create_directory(folder / name);
        WriteBytes(folder / name + "/inside", "kept");
    }
    WriteBytes(folder / ".~miretan-aregularfi.tmp", "a file");
    fs::create_directory_symlink(elsewhere.Path(), folder / ".~miretan-asymlinkto.tmp");
    WriteBytes(folder / "tmp.AbCdEf1234", "the user's own file");
    WriteBytes(folder / ".miretan-abcdefghij.tmp", "left by an older version");

    auto expected = Snapshot(folder.Path());
    for (auto it = expected.begin(); it != expected.end();)
        it = it->first.rfind(".~miretan-0deadwrite.tmp", 0) == 0 ? expected.erase(it) : ++it;

    ExportTableToWorkbook(PlanShapedTable(3, 12, 12), folder / "МП.xlsx");
    ::close(aliveFd);

    auto after = Snapshot(folder.Path());
    EXPECT_EQ(WorkbookProblem(folder / "МП.xlsx"), "");
    after.erase("МП.xlsx");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(ReadBytes(elsewhere / "keep"), "not ours to remove");
}

TEST(StaleStages, SignalDispositionsAreRestoredAfterAnExport) {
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
