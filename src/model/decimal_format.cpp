// SPDX-License-Identifier: GPL-3.0-or-later
// FormatDecimal in integers. A finite extended value is M * 2^q exactly (M the 64-bit
// significand). Its 18 significant digits are the integer nearest to M * 2^q / 10^s (ties to
// even) for the s that puts it in [10^17, 10^18); the second rounding, half away from zero at
// the hundredths or at the fifteenth digit, is done on those 18 digits: the plan's figures were
// first computed so, and must print the same.
//
// From 2^-14 to 2^56 (every figure of the fixed form that is not 0,00) that quotient is
// M * 5^k >> t for k <= 27, exact in 128 bits; above 2^56 (only exponent forms) it is computed
// with plain big integers; below 2^-14 the text is always 0,00.

#include "model/decimal_format.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "model/errors.h"

namespace miretan {

namespace {

// A GNU extension both g++ and clang++ have; __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 u128;

constexpr uint64_t kPowers[20] = {1ull,
                                  10ull,
                                  100ull,
                                  1000ull,
                                  10000ull,
                                  100000ull,
                                  1000000ull,
                                  10000000ull,
                                  100000000ull,
                                  1000000000ull,
                                  10000000000ull,
                                  100000000000ull,
                                  1000000000000ull,
                                  10000000000000ull,
                                  100000000000000ull,
                                  1000000000000000ull,
                                  10000000000000000ull,
                                  100000000000000000ull,
                                  1000000000000000000ull,
                                  10000000000000000000ull};
constexpr uint64_t kLeast18 = kPowers[17];

// 5^k for k <= 27 (below 2^63), so that the significand times one fits 127 bits.
constexpr auto kPowersOfFive = [] {
    std::array<uint64_t, 28> powers{};
    powers[0] = 1;
    for (size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
    return powers;
}();
constexpr uint64_t kBeyond18 = kPowers[18];

// An unsigned integer of any size, little-endian 32-bit limbs: just enough for one quotient.
class BigNumber {
public:
    explicit BigNumber(uint64_t value) {
        limbs_.push_back(static_cast<uint32_t>(value));
        limbs_.push_back(static_cast<uint32_t>(value >> 32));
        Trim();
    }
    void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            const uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
    }
    void MultiplyByPowerOfFive(int power) {
        for (; power >= 13; power -= 13) Multiply(1220703125u);  // 5^13
        uint32_t rest = 1;
        for (; power > 0; --power) rest *= 5;
        Multiply(rest);
    }
    void ShiftLeft(int bits) {
        const int whole = bits / 32;
        const int part = bits % 32;
        if (part) {
            uint32_t carry = 0;
            for (uint32_t& limb : limbs_) {
                const uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<size_t>(whole), 0u);
    }
    int Compare(const BigNumber& other) const {
        if (limbs_.size() != other.limbs_.size())
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        for (size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        return 0;
    }
    void Subtract(const BigNumber& other) {  // other <= *this
        int64_t borrow = 0;
        for (size_t i = 0; i < limbs_.size(); ++i) {
            int64_t difference = int64_t{limbs_[i]} - borrow;
            if (i < other.limbs_.size()) difference -= other.limbs_[i];
            borrow = difference < 0;
            limbs_[i] = static_cast<uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }
    bool IsZero() const { return limbs_.empty(); }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<uint32_t> limbs_;
};

// The quotient (below 2^64) and how the remainder compares with half the divisor.
struct Quotient {
    uint64_t value;
    int remainderVsHalf;  // -1 below half, 0 exactly half, 1 above
    bool remainderZero;
};

Quotient DivideBig(BigNumber numerator, const BigNumber& denominator) {
    uint64_t value = 0;
    for (int bit = 63; bit >= 0; --bit) {
        BigNumber shifted = denominator;
        shifted.ShiftLeft(bit);
        if (numerator.Compare(shifted) >= 0) {
            numerator.Subtract(shifted);
            value |= uint64_t{1} << bit;
        }
    }
    const bool zero = numerator.IsZero();
    numerator.ShiftLeft(1);
    return {value, numerator.Compare(denominator), zero};
}

// floor(significand * 2^q / 10^s) with the remainder's comparison with half of 10^s.
Quotient ScaledQuotient(uint64_t significand, int q, int s) {
    const int twos = q - s;
    const int fives = -s;
    if (fives >= 0 && fives <= 27 && twos < 0 && twos > -128) {
        const u128 product = u128{significand} * kPowersOfFive[fives];
        const int t = -twos;
        const u128 remainder = product & ((u128{1} << t) - 1);
        const u128 half = u128{1} << (t - 1);
        return {static_cast<uint64_t>(product >> t),
                remainder < half ? -1 : (remainder == half ? 0 : 1), remainder == 0};
    }
    BigNumber numerator(significand);
    BigNumber denominator(1);
    if (twos > 0) numerator.ShiftLeft(twos);
    if (twos < 0) denominator.ShiftLeft(-twos);
    if (fives > 0) numerator.MultiplyByPowerOfFive(fives);
    if (fives < 0) denominator.MultiplyByPowerOfFive(-fives);
    return DivideBig(std::move(numerator), denominator);
}

// 18 significant digits of significand * 2^q (significand's top bit set), correctly rounded
// with ties to even, and the power of ten of the first one.
void EighteenDigits(uint64_t significand, int q, uint64_t& digits, int& power) {
    const int binary = q + 63;  // the value is in [2^binary, 2^(binary + 1))
    // floor(binary * log10 2), or one less; 1292913986 / 2^32 is log10 2 within 5e-11.
    int estimate = static_cast<int>((int64_t{binary} * 1292913986) >> 32);
    Quotient quotient = ScaledQuotient(significand, q, estimate - 17);
    while (quotient.value < kLeast18) {  // the estimate was one too high (not expected)
        --estimate;
        quotient = ScaledQuotient(significand, q, estimate - 17);
    }
    uint64_t value = quotient.value;
    int vsHalf = quotient.remainderVsHalf;
    bool exact = quotient.remainderZero;
    while (value >= kBeyond18) {
        // One digit fewer: the dropped digit and the old remainder give the new comparison.
        const uint64_t dropped = value % 10;
        value /= 10;
        ++estimate;
        vsHalf = dropped < 5 ? -1 : (dropped > 5 ? 1 : (exact ? 0 : 1));
        exact = exact && dropped == 0;
    }
    if (vsHalf > 0 || (vsHalf == 0 && (value & 1))) ++value;
    if (value == kBeyond18) {
        value = kLeast18;
        ++estimate;
    }
    digits = value;
    power = estimate;
}

char* WriteDigits(char* end, uint64_t value) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    return end;
}

}  // namespace

FormattedDecimal FormatDecimalParts(Extended value) {
    uint64_t significand;
    uint16_t signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    const bool negative = signAndExponent & 0x8000u;
    const int exponentField = signAndExponent & 0x7fff;
    // Every figure of a run has passed the overflow checks; a value without digits (the
    // exponent field all ones: infinities and NaNs) has no text.
    if (exponentField == 0x7fff) throw EInvalidOp();
    FormattedDecimal result;
    result.fixed = true;
    // Below 2^-14 (subnormals and zeros too) the eighteen digits start at 10^-5 or lower.
    if (exponentField - 16383 < -14 || significand == 0) {
        result.text = "0,00";
        return result;
    }

    // Step 1: 18 significant digits, correctly rounded; e is the power of ten of the first.
    uint64_t sig;
    int e;
    EighteenDigits(significand, exponentField - 16383 - 63, sig, e);

    // Step 2: keep the digits down to the second decimal, at most 15 of them; the first dropped
    // digit decides, 5 or more rounds away from zero.
    int keep = std::min(e + 3, 15);
    if (keep < 0 || (keep == 0 && sig < 5 * kLeast18)) {
        result.text = "0,00";
        return result;
    }
    uint64_t kept;
    if (keep == 0) {  // rounds up to one hundredth
        kept = 1;
        keep = 1;
        e = -2;
    } else {
        const uint64_t withFirstDropped = sig / kPowers[17 - keep];
        kept = withFirstDropped / 10;
        if (withFirstDropped % 10 >= 5) ++kept;
        if (kept == kPowers[keep]) {  // carried past the first digit: one more digit in front
            ++keep;
            ++e;
        }
    }
    const int last = e - keep + 1;  // power of ten of the last kept digit

    char buffer[48];
    char* const end = buffer + sizeof buffer;
    char* begin;
    if (e >= 15) {
        result.fixed = false;
        while (kept % 10 == 0) kept /= 10;  // at least the first digit is not 0
        char* p = WriteDigits(end, static_cast<uint64_t>(e));
        *--p = 'E';
        const char* const exponent = p;
        p = WriteDigits(p, kept);
        if (exponent - p > 1) {  // "d,ddd": move the first digit in front of a comma
            const char first = *p;
            *p = ',';
            *--p = first;
        }
        begin = p;
    } else {
        const uint64_t cents = kept * kPowers[last + 2];
        result.cents = negative ? -static_cast<int64_t>(cents) : static_cast<int64_t>(cents);
        char* p = WriteDigits(end, cents % 100 + 100);  // "1dd": the two decimals and a guard
        *p = ',';
        p = WriteDigits(p, cents / 100);
        begin = p;
    }
    if (negative) *--begin = '-';
    result.text.assign(begin, end);
    return result;
}

std::string FormatDecimal(Extended value) { return FormatDecimalParts(value).text; }

}  // namespace miretan
