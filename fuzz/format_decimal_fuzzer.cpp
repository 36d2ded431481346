// SPDX-License-Identifier: GPL-3.0-or-later
// FormatDecimal on finite x87 bit patterns: the text has the fixed or the exponent form, agrees
// with the reference formatter, and reading it back and formatting again gives the same text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "check.h"
#include "model/numeric_text.h"
#include "reference_numbers.h"

using namespace miretan;
using fuzzing::Check;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-"? integer digits without leading zeros "," two digits; at most 15 significant digits, the
// rest zeros; below 10^15; never "-0,00".
bool IsFixedForm(const std::string& text) {
    size_t i = text[0] == '-' ? 1 : 0;
    const size_t comma = text.find(',');
    if (comma == std::string::npos || comma == i || text.size() != comma + 3) return false;
    const std::string whole = text.substr(i, comma - i);
    const std::string decimals = text.substr(comma + 1);
    for (char c : whole + decimals)
        if (!IsDigit(c)) return false;
    if (whole.size() > 1 && whole[0] == '0') return false;
    if (whole.size() > 15) return false;
    const std::string all = whole + decimals;
    const size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return i == 0;  // zero carries no sign
    return all.size() - first <= 15 || all.find_first_not_of('0', first + 15) == std::string::npos;
}

// "-"? a nonzero digit, optionally "," and further digits not ending in 0 (15 in all at most),
// "E" and a power of at least 15.
bool IsExponentForm(const std::string& text) {
    size_t i = text[0] == '-' ? 1 : 0;
    const size_t e = text.find('E');
    if (e == std::string::npos || e == i) return false;
    std::string mantissa = text.substr(i, e - i);
    const std::string power = text.substr(e + 1);
    if (mantissa[0] < '1' || mantissa[0] > '9') return false;
    if (mantissa.size() > 1) {
        if (mantissa[1] != ',' || mantissa.size() < 3 || mantissa.back() == '0') return false;
        mantissa.erase(1, 1);
    }
    if (mantissa.size() > 15) return false;
    for (char c : mantissa + power)
        if (!IsDigit(c)) return false;
    return power.size() >= 2 && power[0] != '0' && std::stoi(power) >= 15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 10) return 0;
    uint64_t significand;
    uint16_t signAndExponent;
    std::memcpy(&significand, data, 8);
    std::memcpy(&signAndExponent, data + 8, 2);
    // Only the encodings arithmetic produces: the explicit integer bit set exactly for normal
    // numbers (exponent field not 0).
    const unsigned exponentField = signAndExponent & 0x7fffu;
    if (exponentField == 0x7fffu) return 0;  // infinities and NaNs
    if (exponentField != 0)
        significand |= uint64_t{1} << 63;
    else
        significand &= ~(uint64_t{1} << 63);
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    Check(std::isfinite(value), "not finite");

    char shown[64];
    std::snprintf(shown, sizeof shown, "%La", value);
    const std::string text = FormatDecimal(value);
    Check(!text.empty() && (IsFixedForm(text) || IsExponentForm(text)),
          std::string("FormatDecimal(") + shown + ") = " + text + " is malformed");
    const bool zero = text == "0,00";
    Check(zero || (text[0] == '-') == std::signbit(value),
          std::string("FormatDecimal(") + shown + ") = " + text + " has the wrong sign");

    const std::string expected = reference::FormatDecimal(value);
    Check(text == expected,
          std::string("FormatDecimal(") + shown + ") = " + text + ", expected " + expected);

    const std::string again = FormatDecimal(ParseDecimal(text));
    Check(again == text, "FormatDecimal(ParseDecimal(" + text + ")) = " + again);
    return 0;
}
