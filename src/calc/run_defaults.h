// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of a run before anyone changes them (the window at start, the plan command without
// options, a plan file's defaults) and the month count's range: the one place for them.

#include "calc/plan_layout.h"

namespace miretan {

inline constexpr int kMinMonths = 1;

inline constexpr int kDefaultDepth = kMinDepth;
inline constexpr int kDefaultMonths = kMaxMonths;
inline constexpr const char* kDefaultMotivation = "28,6";
inline constexpr bool kDefaultNewMode = false;

}  // namespace miretan
