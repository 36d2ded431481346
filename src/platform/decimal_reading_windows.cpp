// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "platform/decimal_reading.h"

namespace miretan::platform {

// There is no strtold_l. With __USE_MINGW_ANSI_STDIO strtold is MinGW's own, correctly rounded
// to the 64-bit significand; the text has no decimal point, so the locale has nothing to change.
long double ReadDecimalDigits(const char* text) { return std::strtold(text, nullptr); }

}  // namespace miretan::platform
