// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: a stage folder whose writer is gone (no lock file held) is removed by the next
// export's clean-up; one being written (its lock file held) stays, and so does what is not a
// stage.

#include <gtest/gtest.h>

#include <filesystem>

#include "export_test_support.h"
#include "platform/stage_folder.h"
#include "platform/stale_stages.h"

namespace miretan {
namespace {

using namespace testing_export;

TEST(StaleStages, OnlyUnlockedStageFoldersAreRemoved) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const std::string dead = folder / ".~miretan-0deadwrite.tmp";
    fs::create_directory(PathOfUtf8(dead));
    WriteBytes(dead + "/tmp.AbCdEf1234", "a part of a plan");
    WriteBytes(dead + "/.lock", "left when its writer died");
    const std::string notAStage = folder / ".~miretan-ABCDEFGHIJ.tmp";
    fs::create_directory(PathOfUtf8(notAStage));
    WriteBytes(notAStage + "/inside", "kept");

    const platform::StageFolder alive(folder.Path());
    WriteBytes(alive.Path() + "/tmp.XyZ", "being written");
    platform::RemoveStaleStages(folder.Path());

    EXPECT_FALSE(fs::exists(PathOfUtf8(dead)));
    EXPECT_EQ(ReadBytes(alive.Path() + "/tmp.XyZ"), "being written");
    EXPECT_EQ(ReadBytes(notAStage + "/inside"), "kept");
}

}  // namespace
}  // namespace miretan
