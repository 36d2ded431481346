// SPDX-License-Identifier: GPL-3.0-or-later
// Built for Windows in place of the tests that need Linux: a small tmpfs (disk_full_test.cpp),
// the plan command forked and sent signals (interrupted_export_test.cpp), resource limits
// (resource_limit_test.cpp).

#include <gtest/gtest.h>

TEST(SmallDisk, LinuxOnly) {
    GTEST_SKIP() << "a full disk is made by mounting a small tmpfs, which only Linux offers";
}

TEST(InterruptedExport, LinuxOnly) {
    GTEST_SKIP() << "signals sent to a forked plan command: Linux only";
}

TEST(FileSizeLimit, LinuxOnly) { GTEST_SKIP() << "resource limits (setrlimit): Linux only"; }
