// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormatDecimal's digits, computed exactly with integers from the value's significand and
// exponent, and the hundredths a fixed-form text shows, so that a caller can keep the value
// that reading the text back gives.

#include <cstdint>
#include <string>

#include "model/numeric_text.h"

namespace miretan {

struct FormattedDecimal {
    std::string text;
    // The fixed form's signed hundredths ("-12,34" is -1234, "0,00" is 0); the exponent form
    // has none.
    bool fixed = false;
    int64_t cents = 0;
};

// FormatDecimal's text and, for the fixed form, its hundredths. EInvalidOp for an infinite or
// undefined value.
FormattedDecimal FormatDecimalParts(Extended value);

// What ParseDecimal gives for a fixed-form text of these hundredths: fewer than 18 digits
// over 100, one rounding, the sign applied after it (as ParseDecimal applies it), 0 without one.
inline Extended ValueOfCents(int64_t cents) {
    if (cents < 0) return -(static_cast<Extended>(-cents) / 100.0L);
    return static_cast<Extended>(cents) / 100.0L;
}

}  // namespace miretan
