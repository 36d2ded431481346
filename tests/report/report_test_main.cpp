// SPDX-License-Identifier: GPL-3.0-or-later
// The chart measures its texts with Qt Gui's fonts, which need an application; the tests run
// offscreen.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
