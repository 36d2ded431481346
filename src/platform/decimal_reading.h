// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one call of the C library's decimal reader the numeric text needs.

namespace miretan::platform {

// Reads `text` (an optional sign, digits, then 'e' and a signed exponent; no decimal point) as
// strtold does in the "C" locale, correctly rounded to the nearest long double. Overflow gives
// infinity.
long double ReadDecimalDigits(const char* text);

}  // namespace miretan::platform
