// SPDX-License-Identifier: GPL-3.0-or-later
#include <locale.h>

#include <cstdlib>

#include "platform/decimal_reading.h"

namespace miretan::platform {

// strtold reads the locale's decimal point; a window sets the user's locale, so read in "C".
long double ReadDecimalDigits(const char* text) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text, nullptr, c);
}

}  // namespace miretan::platform
