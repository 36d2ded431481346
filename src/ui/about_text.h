// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine lines of the About window.

#include <QStringList>

namespace miretan {

QStringList AboutLines();

}  // namespace miretan
