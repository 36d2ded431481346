// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/module_search.h"

namespace miretan::platform {
namespace {

// Checks which folders are searched for modules, given the folder of the running program, a
// relative module path and a configured absolute folder. The last two are the same in every case,
// so the program's folder alone decides the result. Each case carries the full list it expects,
// and the test compares the two lists whole.
struct SearchCase {
    const char* name;
    const char* executableFolder;
    std::vector<std::string> folders;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class ModuleSearch : public testing::TestWithParam<SearchCase> {};

// The configured folder stands for an installation under /usr/local that a build tree must not
// see; an installed program finds its modules from its own folder, at any prefix.
TEST_P(ModuleSearch, OnlyTheTreeTheProgramWasStartedFrom) {
    const SearchCase& c = GetParam();
    // Order counts in this comparison, and so does spelling: the relative part is appended without
    // resolving "..", so /usr/local/bin gives /usr/local/bin/../lib/miretan and not
    // /usr/local/lib/miretan.
    EXPECT_EQ(ModuleSearchFolders(c.executableFolder, "../lib/miretan", "/usr/local/lib/miretan"),
              c.folders);
}

// The configured folder is the result only when the program's folder is empty, and then it is the
// sole entry.
INSTANTIATE_TEST_SUITE_P(
    Folders, ModuleSearch,
    testing::Values(SearchCase{"BuildTree",
                               "/home/dev/miretan/build/src/cli",
                               {"/home/dev/miretan/build/src/cli",
                                "/home/dev/miretan/build/src/cli/../lib/miretan"}},
                    SearchCase{"CopyOfABuildTreeProgram",
                               "/home/dev/miretan/build/tests/core/alone",
                               {"/home/dev/miretan/build/tests/core/alone",
                                "/home/dev/miretan/build/tests/core/alone/../lib/miretan"}},
                    SearchCase{"InstalledAtTheConfiguredPrefix",
                               "/usr/local/bin",
                               {"/usr/local/bin", "/usr/local/bin/../lib/miretan"}},
                    SearchCase{
                        "InstalledElsewhere",
                        "/tmp/stage/usr/local/bin",
                        {"/tmp/stage/usr/local/bin", "/tmp/stage/usr/local/bin/../lib/miretan"}},
                    SearchCase{"ProgramFolderUnknown", "", {"/usr/local/lib/miretan"}}),
    [](const testing::TestParamInfo<SearchCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace miretan::platform
