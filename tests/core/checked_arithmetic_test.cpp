// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/errors.h"
#include "platform/x87_control.h"

namespace miretan {
namespace {

using Limits = std::numeric_limits<Extended>;

enum class Outcome { Value, Overflow, Invalid };

struct Case {
    const char* name;
    Extended (*operation)(Extended, Extended);
    Extended a;
    Extended b;
    Outcome outcome;
    Extended value = 0;  // when the outcome is a value, with its sign
};

// Every result that stays finite passes through unchanged, the largest and the smallest too;
// an infinity of either sign is an overflow and a NaN an invalid operation, for every operation.
TEST(CheckedArithmetic, FiniteResultsPassInfinitiesOverflowNaNsAreInvalid) {
    const platform::X87PrecisionGuard fullPrecision;  // as the run computes
    const Extended max = Limits::max();
    const Extended inf = Limits::infinity();
    const Extended tiny = Limits::denorm_min();
    const Case cases[] = {
        {"sum", Add, 1.5L, 2.25L, Outcome::Value, 3.75L},
        {"sum up to the largest", Add, max / 2, max / 2, Outcome::Value, max},
        {"sum past the largest", Add, max, max, Outcome::Overflow},
        {"negative sum past the largest", Add, -max, -max, Outcome::Overflow},
        {"a NaN in", Add, Limits::quiet_NaN(), 1, Outcome::Invalid},
        {"difference", Sub, 1, 3, Outcome::Value, -2},
        {"difference past the largest", Sub, -max, max, Outcome::Overflow},
        {"infinity minus infinity", Sub, inf, inf, Outcome::Invalid},
        {"product", Mul, -2, 0.5L, Outcome::Value, -1},
        {"negative zero", Mul, -1, 0, Outcome::Value, -0.0L},
        {"smallest subnormal", Mul, tiny, 1, Outcome::Value, tiny},
        {"product past the largest", Mul, max, 2, Outcome::Overflow},
        {"zero times infinity", Mul, 0, inf, Outcome::Invalid},
        {"quotient", Div, 1, 4, Outcome::Value, 0.25L},
        {"negative by zero", Div, -1, 0, Outcome::Overflow},
        {"zero by zero", Div, 0, 0, Outcome::Invalid},
    };
    for (const Case& c : cases) {
        Outcome outcome = Outcome::Value;
        Extended value = 0;
        try {
            value = c.operation(c.a, c.b);
        } catch (const EOverflow&) {
            outcome = Outcome::Overflow;
        } catch (const EInvalidOp&) {
            outcome = Outcome::Invalid;
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
        if (outcome != Outcome::Value || c.outcome != Outcome::Value) continue;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.name;
    }
}

}  // namespace
}  // namespace miretan
