// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, decoded when it is first drawn rather than when it is set at start-up:
// where nothing shows it (a window system that draws no window icons) its 256 × 256 picture is
// never decoded, and until it is shown it takes no memory.

#include <QIcon>
#include <QString>

namespace miretan {

// The PNG picture `resource` of `side` × `side` pixels as an icon, read at its first use.
QIcon ProgramIcon(const QString& resource, int side);

}  // namespace miretan
