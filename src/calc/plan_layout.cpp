// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_layout.h"

namespace miretan {

CellTable MakePlanTable() { return CellTable(2, 2, 1, 1, false); }

}  // namespace miretan
