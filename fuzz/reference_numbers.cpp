// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_numbers.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace miretan::reference {

namespace {

// A cursor over the text; every rule below eats what it matches and says whether it did.
struct Scanner {
    std::string_view text;
    size_t at = 0;

    bool AtEnd() const { return at == text.size(); }
    bool Eat(char c) {
        if (AtEnd() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool EatPrefix(std::string_view prefix) {
        if (text.substr(at, prefix.size()) != prefix) return false;
        at += prefix.size();
        return true;
    }
    void EatBlanks() {
        while (Eat(' ')) {
        }
    }
    // Returns '-', '+' or 0.
    char EatSign() {
        if (Eat('-')) return '-';
        if (Eat('+')) return '+';
        return 0;
    }
    std::string EatWhile(bool (*accept)(char)) {
        std::string run;
        while (!AtEnd() && accept(text[at])) run += text[at++];
        return run;
    }
};

bool Decimal09(char c) { return c >= '0' && c <= '9'; }
bool Hex(char c) { return Decimal09(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

mpz_class Pow(unsigned long base, unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

mpz_class Shifted(const mpz_class& value, long bits) {  // value * 2^bits, bits >= 0
    mpz_class result;
    mpz_mul_2exp(result.get_mpz_t(), value.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
    return result;
}

// numerator / denominator rounded to the nearest integer, ties to even.
mpz_class RoundedQuotient(const mpz_class& numerator, const mpz_class& denominator) {
    mpz_class quotient, remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    const int half = cmp(2 * remainder, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
    return quotient;
}

long BitLength(const mpz_class& value) {
    return static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

// The x87 format: values m * 2^q with m below 2^64; normal ones have m >= 2^63 and q >= -16445
// (the smallest normal is 2^-16382), subnormals q = -16445; the largest finite is below 2^16384.
constexpr long kLowestQuantum = -16445;
constexpr long kTopBit = 16383;

// Rounds the positive rational n/d once to the format; nothing when the result is infinite.
std::optional<long double> RoundToExtended(const mpz_class& n, const mpz_class& d) {
    // e = floor(log2(n/d)): 2^e <= n/d < 2^(e+1).
    long e = BitLength(n) - BitLength(d);
    auto atLeastPowerOfTwo = [&](long power) {  // n/d >= 2^power
        return power >= 0 ? n >= Shifted(d, power) : Shifted(n, -power) >= d;
    };
    while (!atLeastPowerOfTwo(e)) --e;
    while (atLeastPowerOfTwo(e + 1)) ++e;
    if (e > kTopBit) return std::nullopt;

    long quantum = std::max(e - 63, kLowestQuantum);
    mpz_class m = quantum >= 0 ? RoundedQuotient(n, Shifted(d, quantum))
                               : RoundedQuotient(Shifted(n, -quantum), d);
    if (m == Shifted(mpz_class(1), 64)) {
        m = Shifted(mpz_class(1), 63);
        ++quantum;
    }
    if (quantum + 63 > kTopBit) return std::nullopt;
    const uint64_t significand = mpz_get_ui(m.get_mpz_t());  // 64-bit unsigned long
    return std::ldexp(static_cast<long double>(significand), static_cast<int>(quantum));
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
    Scanner s{text};
    s.EatBlanks();
    const char sign = s.EatSign();
    // Hexadecimal: one of the prefixes, then at least one hexadecimal digit.
    const size_t afterSign = s.at;
    if (s.EatPrefix("0x") || s.EatPrefix("0X") || s.Eat('$') || s.Eat('x') || s.Eat('X')) {
        const std::string digits = s.EatWhile(Hex);
        if (!digits.empty() && s.AtEnd()) {
            const mpz_class pattern(digits, 16);
            if (pattern >= Shifted(mpz_class(1), 32)) return std::nullopt;
            uint32_t bits = static_cast<uint32_t>(mpz_get_ui(pattern.get_mpz_t()));
            if (sign == '-') bits = static_cast<uint32_t>((uint64_t{1} << 32) - bits);
            int32_t value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        s.at = afterSign;  // "0x" without hex digits may still start decimal digits: try those
    }
    const std::string digits = s.EatWhile(Decimal09);
    if (digits.empty() || !s.AtEnd()) return std::nullopt;
    mpz_class value(digits, 10);
    if (sign == '-') value = -value;
    if (value < -2147483648L || value > 2147483647L) return std::nullopt;
    return static_cast<int>(value.get_si());
}

Decimal ParseDecimal(std::string_view text) {
    Scanner s{text};
    s.EatBlanks();
    const bool negative = s.EatSign() == '-';
    const std::string whole = s.EatWhile(Decimal09);
    const bool comma = s.Eat(',');
    const std::string fraction = comma ? s.EatWhile(Decimal09) : std::string();
    if (whole.empty() && !comma) return {};
    mpz_class exponent = 0;
    if (s.Eat('E') || s.Eat('e')) {
        const bool negativeExponent = s.EatSign() == '-';
        const std::string digits = s.EatWhile(Decimal09);
        if (!digits.empty()) exponent = mpz_class(digits, 10);
        if (negativeExponent) exponent = -exponent;
    }
    s.EatBlanks();
    if (!s.AtEnd()) return {};

    const long double signedZero = negative ? -0.0L : 0.0L;
    const std::string allDigits = whole + fraction;
    const mpz_class digits(allDigits.empty() ? std::string("0") : allDigits, 10);
    if (digits == 0) return {Decimal::Outcome::Value, signedZero};

    // value = digits * 10^scale, and 10^(scale + length - 1) <= value < 10^(scale + length).
    const mpz_class scale = exponent - static_cast<long>(fraction.size());
    const long length = static_cast<long>(mpz_sizeinbase(digits.get_mpz_t(), 10));  // or one more
    // Beyond these bounds the outcome is clear without the powers: 10^4933 exceeds the largest
    // value, and 10^-4952 is below half the smallest subnormal (2^-16446).
    if (scale + length - 2 >= 4933) return {Decimal::Outcome::OutOfRange, 0};
    if (scale + length + 1 <= -4952) return {Decimal::Outcome::Value, signedZero};

    const long power = scale.get_si();
    const std::optional<long double> rounded =
        power >= 0 ? RoundToExtended(digits * Pow(10, power), 1)
                   : RoundToExtended(digits, Pow(10, static_cast<unsigned long>(-power)));
    if (!rounded) return {Decimal::Outcome::OutOfRange, 0};
    return {Decimal::Outcome::Value, negative ? -*rounded : *rounded};
}

std::string FormatDecimal(long double value) {
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    if (magnitude == 0) return "0,00";

    // The exact value as n / d.
    int binaryExponent;
    const long double fraction = std::frexp(magnitude, &binaryExponent);  // [0,5; 1)
    const uint64_t significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    const long q = binaryExponent - 64L;
    mpz_class n = static_cast<unsigned long>(significand), d = 1;
    if (q >= 0)
        n = Shifted(n, q);
    else
        d = Shifted(d, -q);

    // e: 10^e <= value < 10^(e+1).
    auto atLeastPowerOfTen = [&](long power) {
        return power >= 0 ? n >= d * Pow(10, power)
                          : n * Pow(10, static_cast<unsigned long>(-power)) >= d;
    };
    long e = static_cast<long>(std::floor(std::log10(magnitude)));
    while (!atLeastPowerOfTen(e)) --e;
    while (atLeastPowerOfTen(e + 1)) ++e;

    // Step 1: 18 significant digits, to nearest: D * 10^(e - 17).
    const long step = e - 17;
    mpz_class digits18 =
        step >= 0 ? RoundedQuotient(n, d * Pow(10, step)) : RoundedQuotient(n * Pow(10, -step), d);
    if (digits18 == Pow(10, 18)) {
        digits18 = Pow(10, 17);
        ++e;
    }

    // Step 2: cut at the hundredths, or at the 15th significant digit when that lies higher;
    // the first dropped digit rounds half away from zero.
    const long cut = std::max(-2L, e - 14);  // power of ten of the last kept digit
    const long dropped = cut - (e - 17);     // digits of digits18 dropped, at least 3
    mpz_class kept = digits18 / Pow(10, dropped);
    const mpz_class firstDropped = (digits18 / Pow(10, dropped - 1)) % 10;
    if (firstDropped >= 5) ++kept;
    if (kept == 0) return "0,00";

    std::string out = negative ? "-" : "";
    const std::string keptText = kept.get_str(10);
    const long leadingPower = static_cast<long>(keptText.size()) - 1 + cut;
    if (leadingPower >= 15) {
        std::string significant = keptText;
        while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
        out += significant[0];
        if (significant.size() > 1) out += "," + significant.substr(1);
        const std::string power = std::to_string(leadingPower);
        return out + "E" + (power.size() < 2 ? "0" : "") + power;
    }
    const mpz_class scaled = kept * Pow(10, static_cast<unsigned long>(cut + 2));
    std::string hundredths = scaled.get_str(10);
    while (hundredths.size() < 3) hundredths.insert(hundredths.begin(), '0');
    out += hundredths.substr(0, hundredths.size() - 2);
    out += ',';
    out += hundredths.substr(hundredths.size() - 2);
    return out;
}

bool SameBits(long double a, long double b) {
    static_assert(sizeof(long double) >= 10);
    return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace miretan::reference
