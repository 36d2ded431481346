// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers live in cells as text. Integers are signed 32-bit; decimals are x87 extended
// precision (64-bit significand) and use the decimal comma both ways.

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace miretan {

using Extended = long double;
// The plan's figures are those of x87 arithmetic; HACKING.md says why and which compilers give it.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "Miretan's decimals need long double to be the x87 80-bit extended format (64-bit "
              "significand), as GCC and Clang give on x86 and x86-64; this compiler's long double "
              "has another precision (MSVC's is the 64-bit double, AArch64 Linux's a 128-bit "
              "quad), so the plan's figures would come out wrong");

// Optional blanks, one optional sign, then decimal digits or a hexadecimal number after
// "$", "x", "X", "0x" or "0X" (a 32-bit pattern). Nothing may follow. EConvertError otherwise.
int32_t ParseInteger(std::string_view text);

// Blanks, sign, digits with an optional comma, optional exponent, blanks. The value is the
// exact decimal rounded once to extended precision; a value beyond its range is rejected.
Extended ParseDecimal(std::string_view text);

std::string FormatInteger(int32_t value);

// FormatInteger's text in a buffer of its own, for a writer that stores it at once and needs no
// string.
struct IntegerText {
    char digits[11];  // "-2147483648"
    unsigned char size;
    std::string_view View() const { return {digits, size}; }
};
inline IntegerText FormatIntegerText(int32_t value) {
    IntegerText text;
    const char* const end = std::to_chars(text.digits, text.digits + sizeof text.digits, value).ptr;
    text.size = static_cast<unsigned char>(end - text.digits);
    return text;
}

// Fixed notation with two decimals: 18 significant digits first, then half away from zero at the
// second decimal, at most 15 significant digits; from 10^15 on the exponent form ("1,5E20").
// EInvalidOp for an infinite or undefined value.
std::string FormatDecimal(Extended value);

// Nearest integer, halves to even. EIntOverflow beyond 32 bits, EInvalidOp beyond 64 bits.
int32_t RoundToInteger(Extended value);

}  // namespace miretan
