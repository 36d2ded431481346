// Built for Windows in place of disk_full_test.cpp, which mounts a small tmpfs.

#include <gtest/gtest.h>

TEST(SmallDisk, LinuxOnly) {
    GTEST_SKIP() << "a full disk is made by mounting a small tmpfs, which only Linux offers";
}
