// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic that stops a run instead of carrying a wrong figure: an extended result that left
// the finite range, or a 32-bit sum or product that wrapped, raises the error the box shows.

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/errors.h"
#include "model/numeric_text.h"

namespace miretan {

[[noreturn, gnu::cold]] inline void RejectNotFinite(Extended value) {
    if (std::isinf(value)) throw EOverflow();
    throw EInvalidOp();
}

// One comparison on the way through (false for infinities and NaN alike), the kind told apart
// only when the run stops.
inline Extended Finite(Extended value) {
    if (!(std::fabs(value) <= std::numeric_limits<Extended>::max())) [[unlikely]]
        RejectNotFinite(value);
    return value;
}

inline Extended Add(Extended a, Extended b) { return Finite(a + b); }
inline Extended Sub(Extended a, Extended b) { return Finite(a - b); }
inline Extended Mul(Extended a, Extended b) { return Finite(a * b); }
inline Extended Div(Extended a, Extended b) { return Finite(a / b); }

inline int32_t AddInt(int32_t a, int32_t b) {
    int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) throw EIntOverflow();
    return sum;
}

inline int32_t MulInt(int32_t a, int32_t b) {
    int32_t product;
    if (__builtin_mul_overflow(a, b, &product)) throw EIntOverflow();
    return product;
}

}  // namespace miretan
