// SPDX-License-Identifier: GPL-3.0-or-later
// Plan files saved by the plan command and interrupted at random moments, as the export is: the
// target is always the whole old or the whole new plan, a caught signal leaves no temporary
// file, and the next save removes what SIGKILL left, so the folder ends with the target alone.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

#include "export_test_support.h"
#include "plan_process.h"
#include "scenario/scenario_file.h"

namespace miretan {
namespace {

using namespace testing_export;
using namespace std::chrono;

std::set<std::string> Others(const std::string& folder, const std::string& target) {
    std::set<std::string> names;
    for (const std::string& name : FolderEntries(folder))
        if (name != target) names.insert(name);
    return names;
}

TEST(InterruptedSave, KillsAtRandomMomentsLeaveOnlyTheWholeTarget) {
    ScratchFolder folder;
    const std::string target = folder / "план.mpplan";
    const auto save = [&](int depth) {
        return std::vector<std::string>{"--depth", std::to_string(depth), "--save-scenario",
                                        target};
    };
    const auto start = steady_clock::now();
    ASSERT_EQ(RunPlanCommand(save(4)).status, 0);
    const auto whole = duration_cast<microseconds>(steady_clock::now() - start);

    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> delay(0, whole.count() * 5 / 4);
    const int signals[] = {SIGKILL, SIGTERM, SIGINT, SIGHUP};
    bool leftByKill = false;
    bool diedOfACaughtSignal = false;
    for (int round = 0; round < 300; ++round) {
        const int signal = signals[round % 4];
        const int depth = 4 + round % 2;
        SCOPED_TRACE("round " + std::to_string(round) + ", signal " + std::to_string(signal));
        const auto before = Others(folder.Path(), "план.mpplan");
        const PlanProcess run = RunPlanCommand(save(depth), std::nullopt,
                                               ChildSignal{signal, microseconds(delay(random))});
        const bool killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == signal;
        ASSERT_TRUE(killed || (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0))
            << "status " << run.status << "\n"
            << run.stderrText;

        const int saved = LoadScenarioFile(target).depth;  // whole, or it would not open
        EXPECT_TRUE(saved == 4 || saved == 5) << saved;
        const auto after = Others(folder.Path(), "план.mpplan");
        if (signal == SIGKILL) {
            leftByKill |= after.size() > before.size();
        } else {
            // A caught signal removes the save's own temporary file.
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
                << "status " << run.status;
            diedOfACaughtSignal |= killed;
        }
        for (const std::string& name : after)
            ASSERT_TRUE(name.starts_with(".~план.mpplan.miretan-")) << name;
    }
    // Or the delays no longer reach into the save.
    EXPECT_TRUE(leftByKill);
    EXPECT_TRUE(diedOfACaughtSignal);

    ASSERT_EQ(RunPlanCommand(save(6)).status, 0);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"план.mpplan"});
    EXPECT_EQ(LoadScenarioFile(target).depth, 6);
}

}  // namespace
}  // namespace miretan
