// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One look for every window: Qt's Fusion style with a light palette, the small dialog font,
// the program's icon and the pictures compiled into the program, and one painting helper thread.

class QApplication;

namespace miretan {

void ApplyLook(QApplication& application);

}  // namespace miretan
