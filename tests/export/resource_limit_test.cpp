// SPDX-License-Identifier: GPL-3.0-or-later
// A file-size limit and a memory limit end the plan command with its own message and exit 1,
// never by a signal or an abort, and leave nothing but what was there (or a whole workbook).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "export/archive_check.h"
#include "export/workbook_export.h"
#include "export_test_support.h"
#include "plan_process.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature, GCC through the macro tested below.
#define MIRETAN_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MIRETAN_UNDER_ASAN 1
#endif

namespace miretan {
namespace {

using namespace testing_export;

// A child ended by a signal has no exit code, so WIFEXITED is asked first. The status of -1 kept
// when the pipe or the fork failed also gives false.
bool ExitedWith(const PlanProcess& run, int code) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
}

std::string Describe(const PlanProcess& run) {
    std::string text = "status " + std::to_string(run.status);
    if (WIFSIGNALED(run.status)) text += " (signal " + std::to_string(WTERMSIG(run.status)) + ")";
    return text + "\n" + run.stderrText;
}

bool WholeWorkbook(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    return exporting::FindWorkbookProblem(
               {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()})
        .empty();
}

class FileSizeLimit : public ::testing::TestWithParam<rlim_t> {};

// The old target holds three bytes that are no workbook, so replacing or cutting it would show in
// the snapshot. Exit code 1 also proves that SIGXFSZ did not kill the command.
TEST_P(FileSizeLimit, AWorkbookBeyondItIsTheExportsOwnError) {
    ScratchFolder folder;
    const std::string target = folder / "МП.xlsx";
    WriteBytes(target, "old");
    const auto before = Snapshot(folder.Path());

    const PlanProcess run =
        RunPlanCommand({"--depth", "12", "--xlsx", target}, ChildLimit{RLIMIT_FSIZE, GetParam()});

    ASSERT_TRUE(ExitedWith(run, 1)) << Describe(run);
    EXPECT_EQ(run.LastErrorLine().rfind("Файл \"" + target + "\" не сохранён: ", 0), 0u)
        << run.LastErrorLine();
    EXPECT_EQ(Snapshot(folder.Path()), before);
}

// Each value must be too small for the depth 12 export to finish, as the test expects failure at
// every one.
INSTANTIATE_TEST_SUITE_P(Bytes, FileSizeLimit, ::testing::Values(1024, 4096, 6144, 8192));

TEST(FileSizeLimitOnOutput, ATableBeyondItIsAFailedWrite) {
    ScratchFolder folder;
    // Output has to go to a regular file here, since the file-size limit does not apply to
    // /dev/null.
    const PlanProcess run = RunPlanCommand({"--depth", "12"}, ChildLimit{RLIMIT_FSIZE, 512},
                                           std::nullopt, folder / "table.txt");
    ASSERT_TRUE(ExitedWith(run, 1)) << Describe(run);
    EXPECT_EQ(run.LastErrorLine(),
              "miretan-plan: the table could not be written to the standard output");
}

// The window exports in its own process, with no handler of its own for SIGXFSZ.
TEST(FileSizeLimitInTheLibrary, TheExportThrowsItsOwnError) {
    ScratchFolder folder;
    const std::string target = folder / "МП.xlsx";
    // The limit is set in a forked child so that the test program keeps its own. The child leaves
    // through _exit on these paths, which skips the ScratchFolder destructor; otherwise it would
    // delete the folder the parent still owns.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            ExportTableToWorkbook(PlanShapedTable(12, 12, 12), target);
            ::_exit(2);
        } catch (const EExportError&) {
            ::_exit(std::filesystem::is_empty(folder.Path()) ? 0 : 3);
        }
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child killed by SIGXFSZ fails here, before its exit code means anything.
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the export succeeded, 3: it left files";
}

TEST(MemoryLimit, EveryLimitGivesAWholeWorkbookOrTheProgramsOwnError) {
#ifdef MIRETAN_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, "
                    "so an address-space limit cannot be tested under it";
#endif
    ScratchFolder folder;
    const std::string target = folder / "МП.xlsx";
    const std::vector<std::string> args = {"--depth", "12", "--new", "--xlsx", target};
    const auto withLimit = [](rlim_t bytes) { return ChildLimit{RLIMIT_AS, bytes}; };

    // Below `lowest` the dynamic loader cannot map the libraries: the program never starts.
    const auto starts = [&](rlim_t bytes) {
        // 127 is the status the dynamic loader exits with when it cannot load a library. Death by
        // a signal counts as not started too.
        const PlanProcess run = RunPlanCommand({"--version"}, withLimit(bytes));
        return WIFEXITED(run.status) && WEXITSTATUS(run.status) != 127;
    };
    rlim_t low = 1 << 20;
    rlim_t high = rlim_t{1} << 30;
    ASSERT_FALSE(starts(low));
    ASSERT_TRUE(starts(high));
    // Throughout the search `low` is a limit that fails and `high` one that starts, which the two
    // assertions above establish. From 1 MiB and 1 GiB, 18 halvings bring the gap down to 4092
    // bytes.
    while (high - low > 4096) {
        const rlim_t middle = low + (high - low) / 2;
        (starts(middle) ? high : low) = middle;
    }
    const rlim_t lowest = high;

    bool failed = false;
    rlim_t firstSuccess = 0;
    // Limits rise in steps of 48 KiB and go on for 2 MiB past the first success, which makes 43
    // runs counting that one. Runs after the first success may still fail, as long as they fail in
    // the program's own way.
    for (rlim_t limit = lowest; firstSuccess == 0 || limit < firstSuccess + (2 << 20);
         limit += 48 << 10) {
        // Without this bound the loop would not end if no export succeeded.
        ASSERT_LT(limit, lowest + (rlim_t{256} << 20)) << "the export never succeeded";
        SCOPED_TRACE("address space " + std::to_string(limit));
        // The workbook of the previous round has to go, or the checks below would judge it instead
        // of this run's result.
        std::filesystem::remove(target);
        const PlanProcess run = RunPlanCommand(args, withLimit(limit));
        ASSERT_TRUE(ExitedWith(run, 0) || ExitedWith(run, 1)) << Describe(run);
        if (ExitedWith(run, 0)) {
            if (firstSuccess == 0) firstSuccess = limit;
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"МП.xlsx"});
            EXPECT_TRUE(WholeWorkbook(target));
        } else {
            failed = true;
            const std::string line = run.LastErrorLine();
            EXPECT_TRUE(line == "Out of memory." || line.rfind("Файл \"" + target + "\"", 0) == 0)
                << line;
            // A failed run must leave no temporary file either, and the target was removed before
            // it started.
            EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
        }
    }
    // If the lowest limit were already enough for the export, the failure branch would go
    // untested, so at least one failure is required.
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace miretan
