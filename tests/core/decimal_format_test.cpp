// SPDX-License-Identifier: GPL-3.0-or-later
// FormatDecimal at its edges: the texts the snprintf("%.17Le") formatter it replaced gave for
// the same values (the values are written bit for bit as hexadecimal literals), and the
// hundredths it reports beside a fixed-form text.

#include "model/decimal_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "model/errors.h"
#include "model/numeric_text.h"

namespace miretan {
namespace {

// One value with the text expected for it. Powers of ten come in threes, the value and its two
// neighbours, because a wrong guess of the decimal exponent or a missed carry shows there first.
struct EdgeCase {
    // Names the row in a failure message.
    const char* what;
    // Hexadecimal, so that no decimal reading stands between the table and the bits under test.
    // The significand has 64 bits: one hex digit before the point and fifteen after it. The
    // neighbours of 1 show how the exponent shifts: 1 is 0x8p-3, and the value just below it is
    // 0xf.fffffffffffffffp-4.
    Extended value;
    // Fixed form has two decimals after a comma and at most 15 significant digits:
    // 12345678901234.25 keeps one real decimal and gives "12345678901234,30". A value that reaches
    // 1E15 after rounding takes the exponent form, without trailing zeros: 999999999999999.5 gives
    // "1E15", 999999999999999.375 still "999999999999999,00". A negative value that rounds to zero
    // loses its sign.
    const char* text;
};

// Ties at the 18th digit and at the hundredths, the 15-digit cap, powers of ten with their
// neighbours, the largest and smallest values, negative zero.
const EdgeCase kEdges[] = {
    {"zero", 0x0p+0L, "0,00"},
    {"negative zero", -0x0p+0L, "0,00"},
    {"largest", 0xf.fffffffffffffffp+16380L, "1,18973149535723E4932"},
    {"largest, negative", -0xf.fffffffffffffffp+16380L, "-1,18973149535723E4932"},
    {"smallest normal", 0x8p-16385L, "0,00"},
    {"smallest subnormal", 0x0.000000000000001p-16385L, "0,00"},
    {"smallest subnormal, negative", -0x0.000000000000001p-16385L, "0,00"},
    {"1e-5", 0xa.7c5ac471b478423p-20L, "0,00"},
    {"1e-5, one ulp below", 0xa.7c5ac471b478422p-20L, "0,00"},
    {"1e-5, one ulp above", 0xa.7c5ac471b478424p-20L, "0,00"},
    {"1e-4", 0xd.1b71758e219652cp-17L, "0,00"},
    {"1e-4, one ulp below", 0xd.1b71758e219652bp-17L, "0,00"},
    {"1e-4, one ulp above", 0xd.1b71758e219652dp-17L, "0,00"},
    {"1e-3", 0x8.3126e978d4fdf3bp-13L, "0,00"},
    {"1e-3, one ulp below", 0x8.3126e978d4fdf3ap-13L, "0,00"},
    {"1e-3, one ulp above", 0x8.3126e978d4fdf3cp-13L, "0,00"},
    {"1e-2", 0xa.3d70a3d70a3d70ap-10L, "0,01"},
    {"1e-2, one ulp below", 0xa.3d70a3d70a3d709p-10L, "0,01"},
    {"1e-2, one ulp above", 0xa.3d70a3d70a3d70bp-10L, "0,01"},
    {"1e-1", 0xc.ccccccccccccccdp-7L, "0,10"},
    {"1e-1, one ulp below", 0xc.cccccccccccccccp-7L, "0,10"},
    {"1e-1, one ulp above", 0xc.ccccccccccccccep-7L, "0,10"},
    {"1", 0x8p-3L, "1,00"},
    {"1, one ulp below", 0xf.fffffffffffffffp-4L, "1,00"},
    {"1, one ulp above", 0x8.000000000000001p-3L, "1,00"},
    {"10", 0xap+0L, "10,00"},
    {"10, one ulp below", 0x9.fffffffffffffffp+0L, "10,00"},
    {"10, one ulp above", 0xa.000000000000001p+0L, "10,00"},
    {"100", 0xc.8p+3L, "100,00"},
    {"100, one ulp below", 0xc.7ffffffffffffffp+3L, "100,00"},
    {"100, one ulp above", 0xc.800000000000001p+3L, "100,00"},
    {"1e12", 0xe.8d4a51p+36L, "1000000000000,00"},
    {"1e12, one ulp below", 0xe.8d4a50fffffffffp+36L, "1000000000000,00"},
    {"1e12, one ulp above", 0xe.8d4a51000000001p+36L, "1000000000000,00"},
    {"1e13", 0x9.184e72ap+40L, "10000000000000,00"},
    {"1e13, one ulp below", 0x9.184e729ffffffffp+40L, "10000000000000,00"},
    {"1e13, one ulp above", 0x9.184e72a00000001p+40L, "10000000000000,00"},
    {"1e14", 0xb.5e620f48p+43L, "100000000000000,00"},
    {"1e14, one ulp below", 0xb.5e620f47fffffffp+43L, "100000000000000,00"},
    {"1e14, one ulp above", 0xb.5e620f480000001p+43L, "100000000000000,00"},
    {"1e15", 0xe.35fa931ap+46L, "1E15"},
    {"1e15, one ulp below", 0xe.35fa9319fffffffp+46L, "1E15"},
    {"1e15, one ulp above", 0xe.35fa931a0000001p+46L, "1E15"},
    {"1e16", 0x8.e1bc9bf04p+50L, "1E16"},
    {"1e16, one ulp below", 0x8.e1bc9bf03ffffffp+50L, "1E16"},
    {"1e16, one ulp above", 0x8.e1bc9bf04000001p+50L, "1E16"},
    {"1e17", 0xb.1a2bc2ec5p+53L, "1E17"},
    {"1e17, one ulp below", 0xb.1a2bc2ec4ffffffp+53L, "1E17"},
    {"1e17, one ulp above", 0xb.1a2bc2ec5000001p+53L, "1E17"},
    {"1e18", 0xd.e0b6b3a764p+56L, "1E18"},
    {"1e18, one ulp below", 0xd.e0b6b3a763fffffp+56L, "1E18"},
    {"1e18, one ulp above", 0xd.e0b6b3a76400001p+56L, "1E18"},
    {"1e19", 0x8.ac7230489e8p+60L, "1E19"},
    {"1e19, one ulp below", 0x8.ac7230489e7ffffp+60L, "1E19"},
    {"1e19, one ulp above", 0x8.ac7230489e80001p+60L, "1E19"},
    {"1e20", 0xa.d78ebc5ac62p+63L, "1E20"},
    {"1e20, one ulp below", 0xa.d78ebc5ac61ffffp+63L, "1E20"},
    {"1e20, one ulp above", 0xa.d78ebc5ac620001p+63L, "1E20"},
    {"1e27", 0xc.ecb8f27f4200f3ap+86L, "1E27"},
    {"1e27, one ulp below", 0xc.ecb8f27f4200f39p+86L, "1E27"},
    {"1e27, one ulp above", 0xc.ecb8f27f4200f3bp+86L, "1E27"},
    {"1e28", 0x8.13f3978f8940984p+90L, "1E28"},
    {"1e28, one ulp below", 0x8.13f3978f8940983p+90L, "1E28"},
    {"1e28, one ulp above", 0x8.13f3978f8940985p+90L, "1E28"},
    {"1e300", 0xb.f21e44003acdd2dp+993L, "1E300"},
    {"1e300, one ulp below", 0xb.f21e44003acdd2cp+993L, "1E300"},
    {"1e300, one ulp above", 0xb.f21e44003acdd2ep+993L, "1E300"},
    {"1e4000", 0xd.1ba8323fe558c61p+13284L, "1E4000"},
    {"1e4000, one ulp below", 0xd.1ba8323fe558c6p+13284L, "1E4000"},
    {"1e4000, one ulp above", 0xd.1ba8323fe558c62p+13284L, "1E4000"},
    {"tie at the hundredths", 0x8p-6L, "0,13"},
    {"tie at the hundredths, negative", -0x8p-6L, "-0,13"},
    {"tie at the hundredths", 0xcp-5L, "0,38"},
    {"tie at the hundredths, 15 digits", 0x8.fb8fd82659p+37L, "1234567890123,13"},
    {"tie at the 15th digit, tenths", 0xb.3a73ce2ff24p+40L, "12345678901234,30"},
    {"tie at the 15th digit, units", 0xe.0910c1bbef3p+43L, "123456789012346,00"},
    {"tie at the 15th digit carrying to 1E15", 0xe.35fa9319fffep+46L, "1E15"},
    {"below the tie at the 15th digit", 0xe.35fa9319fffd8p+46L, "999999999999999,00"},
    {"tie at the 18th digit, 15 integer digits", 0xe.0910c1bbef22p+43L, "123456789012345,00"},
    {"tie at the 18th digit, even", 0x8.fb8fd826582p+37L, "1234567890123,02"},
    {"tie at the 18th digit, odd", 0x8.fb8fd826586p+37L, "1234567890123,05"},
    {"18 digits round up to the tie at the hundredths", 0x8.0a3d70a3d70a3d6p-3L, "1,01"},
    {"below that", 0x8.0a3d70a3d6f3b8dp-3L, "1,00"},
    {"0,005 as read", 0xa.3d70a3d70a3d70ap-11L, "0,01"},
    {"just below 0,005", 0xa.3d70a3d70a3d61ep-11L, "0,00"},
    {"0,0095", 0x9.ba5e353f7ced917p-10L, "0,01"},
    {"0,001", 0x8.3126e978d4fdf3bp-13L, "0,00"},
    {"0,0005", 0x8.3126e978d4fdf3bp-14L, "0,00"},
    {"2,675", 0xa.b33333333333333p-2L, "2,68"},
    {"1,005", 0x8.0a3d70a3d70a3d7p-3L, "1,01"},
    {"0,285", 0x9.1eb851eb851eb85p-5L, "0,29"},
    {"2^63", 0x8p+60L, "9,22337203685478E18"},
    {"2^64 - 1", 0xf.fffffffffffffffp+60L, "1,84467440737096E19"},
    {"2^64", 0x8p+61L, "1,84467440737096E19"},
    {"exponent form with digits", 0x8.21ab0d441498p+64L, "1,5E20"},
    {"exponent form, 15 digits", 0xc.77487fb61b9f077p+93L, "1,23456789012346E29"},
    {"7,77E300", 0xb.9a3283f7435a775p+996L, "7,77E300"},
    {"1E16 + 1", 0x8.e1bc9bf040004p+50L, "1E16"},
    {"every 9 carrying", 0xb.a43b73fffffff7ap+33L, "100000000000,00"},
    {"-99,995", -0xc.7fd70a3d70a3d71p+3L, "-100,00"},
    {"-0,004", -0x8.3126e978d4fdf3bp-11L, "0,00"},
    {"-0,005", -0xa.3d70a3d70a3d70ap-11L, "-0,01"},
};

// The table pins two roundings. The value is first taken to 18 significant digits, then rounded
// once, half away from zero, at the hundredths or the 15th digit, whichever comes first. So the
// bits nearest 1.005, or one step below, become 1.00500000000000000 and give "1,01". The 15-digit
// cap is no extra step before the hundredths: 0.0049999999999999999 gives "0,00", while going
// through 15 digits would have made it 0.005 and then "0,01".
TEST(DecimalFormat, GivesThePreviousFormattersTextAtEveryEdge) {
    for (const EdgeCase& c : kEdges) EXPECT_EQ(FormatDecimal(c.value), c.text) << c.what;
}

// An x87 extended value fills 10 bytes; the rest of the object is padding with no fixed content,
// so comparing sizeof bytes could fail on equal values. Unlike ==, this also tells +0 from -0.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Ties the three results together: the text, the hundredths, and the value each of them reads back
// as.
TEST(DecimalFormat, AFixedFormTextReadsBackAsItsHundredths) {
    for (const EdgeCase& c : kEdges) {
        const FormattedDecimal parts = FormatDecimalParts(c.value);
        // The form follows the rounded text, not the value: one step below 1e15 already counts as
        // exponent form, since its text is "1E15".
        EXPECT_EQ(parts.fixed, std::string(c.text).find('E') == std::string::npos) << c.what;
        // The hundredths are checked only beside a fixed-form text.
        if (!parts.fixed) continue;
        // Bit equality lets the hundredths stand in for reading the text again: 0.125 gives "0,13"
        // and 13, and both lead to the same value nearest 0.13.
        EXPECT_TRUE(SameBits(ParseDecimal(parts.text), ValueOfCents(parts.cents))) << c.what;
        // Formatting is stable after the first rounding: the value of 13 hundredths gives "0,13"
        // again, so repeated writing and reading does not drift.
        EXPECT_EQ(FormatDecimal(ValueOfCents(parts.cents)), parts.text) << c.what;
    }
    // The sign is carried by the hundredths themselves: -1234.5 times 100.
    EXPECT_EQ(FormatDecimalParts(-1234.5L).cents, -123450);
    EXPECT_EQ(FormatDecimalParts(-0.004L).cents, 0);
    // The sign bit is asked for directly because -0 and +0 compare equal.
    EXPECT_FALSE(std::signbit(ValueOfCents(0)));  // "0,00" reads as +0
}

// Infinities of both signs and a NaN throw, so no text such as "inf" can reach a table cell
// through the formatter.
TEST(DecimalFormat, RejectsValuesWithoutDigits) {
    for (const Extended value : {HUGE_VALL, -HUGE_VALL, std::nanl("")})
        EXPECT_THROW(FormatDecimal(value), EInvalidOp);
}

}  // namespace
}  // namespace miretan
