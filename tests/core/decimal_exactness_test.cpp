// SPDX-License-Identifier: GPL-3.0-or-later
// ParseDecimal reads short texts with one exact multiplication or division; the C library's
// correctly rounded strtold is the reference it must match bit for bit, over millions of random
// texts and the edges of that short path.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model/numeric_text.h"
#include "platform/decimal_reading.h"

namespace miretan {
namespace {

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// A decimal as its parts: the reference reads them with strtold, the code under test as text.
struct Parts {
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
    bool negative = false;
};

Extended Reference(const Parts& parts) {
    // Appended piece by piece: GCC 12 misreads "literal" + std::string as an overlapping copy
    // (-Wrestrict) once it is inlined.
    std::string plain = parts.negative ? "-" : "";
    plain += parts.intDigits;
    plain += parts.fracDigits;
    plain += "0e";
    plain += std::to_string(parts.exponent - 1 - static_cast<int>(parts.fracDigits.size()));
    return platform::ReadDecimalDigits(plain.c_str());
}

std::string TextOf(const Parts& parts, bool withExponent) {
    std::string text = parts.negative ? "-" : "";
    text += parts.intDigits;
    text += ',';
    text += parts.fracDigits;
    if (withExponent) {
        text += 'E';
        text += std::to_string(parts.exponent);
    }
    return text;
}

void ExpectSameAsReference(const Parts& parts, bool withExponent = true) {
    const std::string text = TextOf(parts, withExponent);
    const Extended value = ParseDecimal(text);
    const Extended reference = Reference(parts);
    ASSERT_TRUE(SameBits(value, reference)) << "'" << text << "': " << static_cast<double>(value)
                                            << " vs " << static_cast<double>(reference);
}

TEST(ParseDecimalExactness, EdgesOfTheShortPath) {
    const Parts cases[] = {
        {"9999999999999999999", "", 0},   // 19 digits, the most the short path takes
        {"18446744073709551615", "", 0},  // 20 digits: the long path
        {"10000000000000000000", "", 0},
        {"0", "0000000000000000000001", 0},  // leading zeros do not count
        {"1", "", 27},
        {"1", "", 28},
        {"1", "", -27},
        {"1", "", -28},
        {"9999999999999999999", "", 8},
        {"9999999999999999999", "", 9},
        {"1234567890123456789", "", -27},
        {"1234567890123456789", "", -28},
        {"", "1", 0},
        {"0", "1", 0, true},
        {"24", "00", 0},
        {"60", "00", 0, true},
        {"0", "125", 0},
        {"6000", "50", 0},
        {"", "", 0},
        {"", "5", 0, true},
        {"0", "00", 0, true},
        {"5", "", 0},
        {"3", "3", 13},
        {"7", "77", 300},
        {"1", "", 4932},
        {"1", "", -4950},
        {"0", "3333333333333333333", 0},
        {"0", "33333333333333333333", 0},
        {"9223372036854775807", "", 0},
        {"9223372036854775808", "", 0},
        {"4611686018427387905", "", -18},
    };
    for (const Parts& parts : cases) ExpectSameAsReference(parts);
}

// Up to 24 digits before and after the comma, leading zeros, exponents around the edges of the
// exact powers of ten, both signs.
TEST(ParseDecimalExactness, MillionsOfRandomTexts) {
    std::mt19937_64 random(20261218);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    Parts parts;
    for (int i = 0; i < 4'000'000; ++i) {
        parts.intDigits.clear();
        parts.fracDigits.clear();
        const int intDigits = below(4) == 0 ? below(25) : below(8);
        const int fracDigits = below(3) == 0 ? below(25) : below(4);
        for (int k = 0; k < intDigits; ++k)
            parts.intDigits += static_cast<char>('0' + (k == 0 && below(4) == 0 ? 0 : below(10)));
        for (int k = 0; k < fracDigits; ++k) parts.fracDigits += static_cast<char>('0' + below(10));
        parts.exponent = below(4) == 0 ? below(70) - 35 : 0;
        parts.negative = below(2) == 0;
        ExpectSameAsReference(parts, parts.exponent != 0 || below(2) == 0);
    }
}

// Every figure the run writes has two decimals: all of them up to ten significant digits.
TEST(ParseDecimalExactness, TwoDecimalFiguresAsTheRunWritesThem) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 2'000'000; ++i) {
        const uint64_t cents = random() % 10'000'000'000ull;
        const std::string fraction{static_cast<char>('0' + cents / 10 % 10),
                                   static_cast<char>('0' + cents % 10)};
        ExpectSameAsReference({std::to_string(cents / 100), fraction, 0, i % 2 == 1}, false);
    }
}

}  // namespace
}  // namespace miretan
