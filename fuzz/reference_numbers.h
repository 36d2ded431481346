// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slow, plain reference versions of the numeric-text operations, for the fuzz targets to compare
// against. They follow the grammar word by word and do all arithmetic on exact big integers
// (GMP), rounding once at the end.

#include <optional>
#include <string>
#include <string_view>

namespace miretan::reference {

// The 32-bit value, or nothing when the text is not an integer text.
std::optional<int> ParseInteger(std::string_view text);

struct Decimal {
    enum class Outcome { Value, Malformed, OutOfRange } outcome = Outcome::Malformed;
    long double value = 0;
};

// The exact value of the text rounded once, to nearest with ties to even, to the x87 format
// (64-bit significand, subnormals kept, 0 when too small); OutOfRange when that rounding gives
// infinity.
Decimal ParseDecimal(std::string_view text);

// Two decimals by way of 18 significant digits, exponent form from 10^15 on.
std::string FormatDecimal(long double value);

// Compares two extended values bit for bit (the 80 significant bits; padding ignored).
bool SameBits(long double a, long double b);

}  // namespace miretan::reference
