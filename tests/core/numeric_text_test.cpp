// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/errors.h"

namespace miretan {
namespace {

// Fixes how numbers are read from and written to text: integers in decimal or hexadecimal,
// decimals with a comma, rounding to whole numbers, and the final stop of an error message. The
// tests run tables of inputs through the conversions. Accepted texts are compared by value;
// rejected ones go through MessageOf, which turns the exception into its message, and that is
// compared with the wording built by the two helpers here.
std::string IntegerMessage(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}
std::string DecimalMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// Catches EConvertError only, so an exception of another type still fails the test. A call that
// throws nothing gives "(accepted)", which cannot equal an expected message, so a wrongly accepted
// text shows up as a mismatch.
template <typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "(accepted)";
}

struct IntegerCase {
    const char* text;
    int32_t value;
};

TEST(ParseInteger, AcceptsDecimalAndHexadecimalForms) {
    // Hexadecimal digits fill a 32-bit pattern that is then read as signed: $FFFFFFFF is -1, and
    // negating $80000000 gives INT32_MIN again. Leading zeros do not count towards the eight
    // digits, so $000000001 is 1.
    const IntegerCase cases[] = {
        {"2", 2},
        {"+7", 7},
        {"-0", 0},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0XfF", 255},
        {"   2", 2},
        {"007", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"-$1F", -31},
        {"$000000001", 1},
        {"-$80000000", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(ParseInteger, RejectsEverythingElseQuotingTheWholeText) {
    // Blanks are allowed in front but not behind, so "2 " fails where "   2" passes. $100000000
    // needs 33 bits, and the last text is a full-width digit, not an ASCII one.
    const char* cases[] = {"2147483648", "-2147483649", "2,0", "2 ",  "",   "   ",
                           "-",          "+-1",         "--1", "$",   "0x", "$1G",
                           "$100000000", "1e3",         "x",   "0$1", "１"};
    for (const char* text : cases)
        EXPECT_EQ(MessageOf([&] { ParseInteger(text); }), IntegerMessage(text)) << text;
    // A TAB is not skipped; the message shows it escaped (quoted_text_test has every escape).
    EXPECT_EQ(MessageOf([] { ParseInteger("\t2"); }), IntegerMessage("\\t2"));
}

struct DecimalCase {
    const char* text;
    Extended value;
};

TEST(ParseDecimal, AcceptsTheCommaFormWithExponentAndBlanks) {
    // Unlike integers, decimals may have blanks on both sides. Missing digits count as zero: ","
    // is 0 and "1e" is 1. An exponent too small gives 0, while one too large is rejected in the
    // test further down.
    const DecimalCase cases[] = {
        {"24,00", 24},   {" 12,5 ", 12.5L}, {"10000000000", 1e10L},
        {"1E3", 1000},   {"-,5", -0.5L},    {",", 0},
        {"5,", 5},       {"1e", 1},         {"2E+2", 200},
        {"25e-1", 2.5L}, {"+3", 3},         {"0,125", 0.125L},
        {"1E-5000", 0},  {"007,50", 7.5L},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

TEST(ParseDecimal, RoundsTheExactValueOnce) {
    // 0,1 is the extended value nearest to one tenth, as strtold gives it for "0.1".
    EXPECT_EQ(ParseDecimal("0,1"), 0.1L);
    EXPECT_EQ(ParseDecimal("13,728"), 13.728L);
    EXPECT_EQ(ParseDecimal("1,18973149535723176502E4932"), LDBL_MAX);
}

TEST(ParseDecimal, RejectsMalformedAndOutOfRangeTexts) {
    const char* cases[] = {"1.5",      "",    "   ",  "-",   "1 000", "1,2,3", "e5",  "1E5000",
                           "1,2E4932", "abc", "2,5x", "- 1", "++1",   "$10",   "0x10"};
    for (const char* text : cases)
        EXPECT_EQ(MessageOf([&] { ParseDecimal(text); }), DecimalMessage(text)) << text;
}

struct FormatCase {
    Extended value;
    const char* text;
};

TEST(FormatDecimal, WritesTwoDecimalsRoundedHalfAwayFromZero) {
    // Two limits meet here. At most 15 significant digits are kept, so 12345678901234.567 has one
    // decimal left and is padded to ,60. A value that reaches 1E15 after that rounding takes the
    // exponent form: 999999999999999.5 becomes 1E15, but 99999999999999.99 becomes
    // 100000000000000,00. A result that rounds to zero loses its minus.
    const FormatCase cases[] = {
        {24, "24,00"},
        {-60, "-60,00"},
        {0, "0,00"},
        {-0.0L, "0,00"},
        {0.125L, "0,13"},
        {-0.125L, "-0,13"},
        {-0.004L, "0,00"},
        {-0.006L, "-0,01"},
        {0.005L, "0,01"},
        {1234567.891L, "1234567,89"},
        {7.5L, "7,50"},
        {9.995L, "10,00"},
        {2L * 24 * 28.6L / 100, "13,73"},  // 13,728 carried in extended precision
        {1e15L, "1E15"},
        {1.5e20L, "1,5E20"},
        {-1.5e20L, "-1,5E20"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {999999999999999.5L, "1E15"},
        {12345678901234.567L, "12345678901234,60"},  // 15 significant digits from 10^13
        {99999999999999.99L, "100000000000000,00"},
        {1e100L, "1E100"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDecimal(c.value), c.text) << c.text;
}

TEST(FormatDecimal, EighteenDigitStepDecidesHalves) {
    // 0,285 is stored just below 0,285; at 18 digits it reads 0,285000... and rounds up.
    EXPECT_EQ(FormatDecimal(ParseDecimal("0,285")), "0,29");
    EXPECT_EQ(FormatDecimal(ParseDecimal("1,005")), "1,01");
    EXPECT_EQ(FormatDecimal(1.0049999999999999999L), "1,01");  // 1,00500000000000000
    // These 15 digits survive the 18-digit step unchanged, so the value stays below the half and
    // rounds down.
    EXPECT_EQ(FormatDecimal(1.00499999999999L), "1,00");
}

TEST(FormatInteger, WritesDigitsWithMinus) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-5), "-5");
    EXPECT_EQ(FormatInteger(100000), "100000");
    EXPECT_EQ(FormatInteger(INT32_MIN), "-2147483648");
}

TEST(FormatInteger, InABufferTheSameText) {
    // The values sit on both sides of a change in digit count, and include INT32_MIN, whose
    // magnitude does not fit in int32_t.
    for (const int32_t value : {0, 1, -1, 9, 10, -10, 99, 100, 100000, 999999999, 1000000000,
                                -999999999, -1000000000, INT32_MAX, INT32_MIN, INT32_MIN + 1})
        EXPECT_EQ(FormatIntegerText(value).View(), FormatInteger(value)) << value;
}

TEST(RoundToInteger, HalvesGoToEven) {
    EXPECT_EQ(RoundToInteger(2.5L), 2);
    EXPECT_EQ(RoundToInteger(3.5L), 4);
    EXPECT_EQ(RoundToInteger(2.4999L), 2);
    EXPECT_EQ(RoundToInteger(-3.5L), -4);
    EXPECT_EQ(RoundToInteger(-2.5L), -2);
    EXPECT_EQ(RoundToInteger(6000.5L), 6000);
    EXPECT_EQ(RoundToInteger(6001.5L), 6002);
}

TEST(RoundToInteger, OutOfRangeStopsInsteadOfWrapping) {
    // The half goes to the even 2147483648, one above the largest int32_t. This value and -3e9
    // would fit in 64 bits; 1e30 would not, and a different exception is expected for it.
    EXPECT_THROW(RoundToInteger(2147483647.5L), EIntOverflow);
    EXPECT_THROW(RoundToInteger(-3e9L), EIntOverflow);
    EXPECT_THROW(RoundToInteger(1e30L), EInvalidOp);
}

TEST(ErrorBoxText, AddsAFullStopAfterLettersAndDigitsOnly) {
    EXPECT_EQ(ErrorBoxText("'' is not a valid floating point value"),
              "'' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("Integer overflow"), "Integer overflow.");
    EXPECT_EQ(ErrorBoxText("ends 7"), "ends 7.");
    EXPECT_EQ(ErrorBoxText("done."), "done.");
    EXPECT_EQ(ErrorBoxText("what!"), "what!");
    EXPECT_EQ(ErrorBoxText("what?"), "what?.");  // "?" sorts after "."
    // The last UTF-8 byte of this word is above 0x7F. Compared as a signed char it would be
    // negative and sort before the full stop.
    EXPECT_EQ(ErrorBoxText("файл"), "файл.");
}

}  // namespace
}  // namespace miretan
