// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "errors.h"
#include "platform/decimal_reading.h"
#include "quoted_text.h"

namespace miretan {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void RejectInteger(std::string_view text) {
    throw EConvertError("'" + QuoteUserText(text) + "' is not a valid integer value");
}

[[noreturn]] void RejectDecimal(std::string_view text) {
    throw EConvertError("'" + QuoteUserText(text) + "' is not a valid floating point value");
}

// 10^k for k <= 27 needs at most 64 significant bits (5^27 < 2^64): exact as extended values.
constexpr int64_t kExactPowers = 27;
constexpr Extended kPowersOfTen[kExactPowers + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

}  // namespace

int32_t ParseInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::string_view rest = text.substr(i);
    if (rest.empty()) RejectInteger(text);

    size_t hexStart = 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        hexStart = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hexStart = 2;

    if (hexStart > 0) {
        if (rest.size() == hexStart) RejectInteger(text);
        uint64_t pattern = 0;
        for (size_t k = hexStart; k < rest.size(); ++k) {
            const int digit = HexValue(rest[k]);
            if (digit < 0) RejectInteger(text);
            pattern = pattern * 16 + static_cast<uint64_t>(digit);
            if (pattern > 0xFFFFFFFFull) RejectInteger(text);
        }
        uint32_t bits = static_cast<uint32_t>(pattern);
        if (negative) bits = 0u - bits;  // the sign negates the 32-bit pattern
        return static_cast<int32_t>(bits);
    }

    int64_t magnitude = 0;
    for (char c : rest) {
        if (!IsDigit(c)) RejectInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 2147483648LL) RejectInteger(text);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) RejectInteger(text);
    return static_cast<int32_t>(value);
}

Extended ParseDecimal(std::string_view text) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    // The significant digits (leading zeros dropped) are counted, and the first 19 of them
    // gathered, while the digits are scanned.
    uint64_t mantissa = 0;
    int64_t significant = 0;
    auto scanDigits = [&]() {
        const size_t start = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            if (significant == 0 && text[i] == '0') continue;
            if (significant < 19) mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
            ++significant;
        }
        return text.substr(start, i - start);
    };
    const std::string_view intDigits = scanDigits();
    std::string_view fracDigits;
    bool comma = false;
    if (i < n && text[i] == ',') {
        comma = true;
        ++i;
        fracDigits = scanDigits();
    }
    if (intDigits.empty() && !comma) RejectDecimal(text);

    int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '-' || text[i] == '+')) expNegative = text[i++] == '-';
        while (i < n && IsDigit(text[i])) {
            // Saturate far beyond any representable power; the sign of the excess is what counts.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) RejectDecimal(text);

    if (significant == 0) return negative ? -0.0L : 0.0L;
    // The power of ten of the last digit, and of the first significant one.
    const int64_t scale = exponent - static_cast<int64_t>(fracDigits.size());
    const int64_t leading = scale + significant - 1;
    if (leading > LDBL_MAX_10_EXP + 1) RejectDecimal(text);
    if (leading < LDBL_MIN_10_EXP - 40) return negative ? -0.0L : 0.0L;

    // Up to 19 digits and a power of ten up to 10^27 are both exact in extended precision, so
    // one multiplication or division rounds the exact decimal once, as strtold does.
    if (significant <= 19 && scale >= -kExactPowers && scale <= kExactPowers) {
        const Extended digits = static_cast<Extended>(mantissa);
        const Extended power = kPowersOfTen[scale < 0 ? -scale : scale];
        const Extended value = scale < 0 ? digits / power : digits * power;
        return negative ? -value : value;
    }

    std::string digits;
    digits.reserve(intDigits.size() + fracDigits.size() + 8);
    for (const std::string_view part : {intDigits, fracDigits})
        for (char c : part)
            if (!digits.empty() || c != '0') digits += c;
    digits += 'e';
    digits += std::to_string(scale);
    const Extended value = platform::ReadDecimalDigits(digits.c_str());
    if (std::isinf(value)) RejectDecimal(text);
    return negative ? -value : value;
}

std::string FormatInteger(int32_t value) { return std::to_string(value); }

int32_t RoundToInteger(Extended value) {
    // Beyond the 64-bit integers the hardware rounding itself fails; beyond 32 bits the
    // result would wrap.
    // rint rounds as nearbyint does, in the current mode (the run holds rounding to nearest),
    // inline; it only also raises the inexact flag, which nothing reads.
    const Extended rounded = std::rint(value);
    if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L))
        throw EInvalidOp();
    if (rounded < -2147483648.0L || rounded > 2147483647.0L) throw EIntOverflow();
    return static_cast<int32_t>(rounded);
}

}  // namespace miretan
