// SPDX-License-Identifier: GPL-3.0-or-later
// A user's text in a message and in the table output: one line of valid UTF-8, whatever the
// text holds, and byte for byte the same when it holds nothing unusual.

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "cli/table_output.h"
#include "model/errors.h"
#include "model/numeric_text.h"
#include "model/quoted_text.h"

namespace miretan {
namespace {

using namespace std::string_literals;

// The text is a std::string rather than a C string so that a case can hold a NUL byte. The name
// becomes part of the test's name, so it has to be unique and limited to letters, digits and
// underscores.
struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of a case.
void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }

// The count is in pieces, not bytes, so 120 repeats of a Cyrillic letter are 120 characters in 240
// bytes.
std::string Repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

const QuoteCase QuoteCases[] = {
    {"Empty", "", ""},
    {"PointNumber", "2.5", "2.5"},
    {"BlanksKept", "  1 000 ", "  1 000 "},
    {"Cyrillic", "двадцать", "двадцать"},
    {"BackslashKept", "a\\nb", "a\\nb"},
    {"ApostropheKept", "it's", "it's"},
    {"FourByteCharacter", "😀1", "😀1"},
    {"ReplacementCharacterIsValid", "\uFFFD", "\uFFFD"},
    {"Tab", "\t2", "\\t2"},
    {"LineFeed", "1\n2", "1\\n2"},
    {"CarriageReturn", "1\r", "1\\r"},
    {"Nul", "a\0b"s, "a\\x00b"},
    {"Escape", "\x1b[31mred", "\\x1B[31mred"},
    {"Delete", "\x7f", "\\x7F"},
    {"C1Control", "\xc2\x85", "\\u0085"},
    {"LineSeparator", "1\u20282", "1\\u20282"},
    {"ParagraphSeparator", "\u2029", "\\u2029"},
    {"RightToLeftOverride", "\u202E1", "\\u202E1"},
    {"IsolateControl", "\u2066", "\\u2066"},
    {"LoneByte", "1\xff", "1\\xFF"},
    {"ContinuationWithoutLead", "\x80", "\\x80"},
    {"CutSequence", "д\xd0", "д\\xD0"},
    {"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
    {"OverlongThreeBytes", "\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
    {"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
    {"BeyondUnicode", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"LeadThenAscii", "\xe2(1", "\\xE2(1"},
    {"AtTheLimit", Repeat("a", 120), Repeat("a", 120)},
    {"JustOverTheLimit", Repeat("a", 121), Repeat("a", 80) + "…" + Repeat("a", 30)},
    {"LongCyrillic", Repeat("д", 200), Repeat("д", 80) + "…" + Repeat("д", 30)},
    {"EscapesCountAsOne", Repeat("\n", 100), Repeat("\\n", 100)},
    {"LongEscaped", Repeat("\n", 121), Repeat("\\n", 80) + "…" + Repeat("\\n", 30)},
    {"LongKeepsBothEnds", "<" + Repeat("x", 300) + ">",
     "<" + Repeat("x", 79) + "…" + Repeat("x", 29) + ">"},
};

class QuoteUserTextCase : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteUserTextCase, ShowsTheTextOnOneValidLine) {
    const QuoteCase& c = GetParam();
    const std::string quoted = QuoteUserText(c.text);
    EXPECT_EQ(quoted, c.quoted);
    // ValidUtf8 replaces bad bytes, so getting the same text back shows that there were none.
    EXPECT_EQ(ValidUtf8(quoted), quoted);
    // The NUL is appended separately because a plain literal would end at it when converted to a
    // string.
    EXPECT_EQ(quoted.find_first_of("\t\n\r"s + '\0'), std::string::npos);
    // The conversion messages quote exactly this, and the error box keeps it.
    const std::string message = "'" + c.quoted + "' is not a valid floating point value";
    // Each text in the list has to be refused as a number, including 2.5, since the decimal
    // separator is a comma. The failure recorded after the call reports a text that was accepted.
    try {
        ParseDecimal(c.text);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), message);
        // The quoted text goes through escaping a second time here and must come out unchanged
        // apart from the final full stop. This works because a backslash is not itself escaped.
        EXPECT_EQ(ErrorBoxText(error), message + ".");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, QuoteUserTextCase, ::testing::ValuesIn(QuoteCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Unlike quoting, this keeps tabs and line feeds and swaps each bad byte for one U+FFFD: two for
// the overlong slash, three for the encoded surrogate.
TEST(ValidUtf8, ReplacesEachBadByteAndNothingElse) {
    EXPECT_EQ(ValidUtf8("24,00 двадцать 😀\t\n"), "24,00 двадцать 😀\t\n");
    EXPECT_EQ(ValidUtf8("1\xff"), "1\uFFFD");
    EXPECT_EQ(ValidUtf8("\xc0\xaf"), "\uFFFD\uFFFD");
    EXPECT_EQ(ValidUtf8("д\xd0"), "д\uFFFD");
    EXPECT_EQ(ValidUtf8("\xed\xa0\x80"), "\uFFFD\uFFFD\uFFFD");
}

TEST(ErrorBoxText, KeepsAnyMessageOnOneValidLineWithoutShortening) {
    EXPECT_EQ(ErrorBoxText("a\nb"), "a\\nb.");
    EXPECT_EQ(ErrorBoxText("bad \xff"), "bad \\xFF.");
    const std::string longMessage = std::string(300, 'x');
    // The 120-character limit applies to a quoted user text, not to the message around it.
    EXPECT_EQ(ErrorBoxText(longMessage), longMessage + ".");
    // The text of bad_alloc differs between standard libraries, so a fixed sentence is expected.
    EXPECT_EQ(ErrorBoxText(std::bad_alloc()), "Out of memory.");
}

// A stopped run leaves the user's registrations text in the plan table as it was typed.
CellTable TableWithUnusualCells() {
    CellTable table(3, 2);
    table.SetCell(0, 0, "Месяц");
    table.SetCell(1, 0, "1");
    table.SetCell(2, 0, "2");
    table.SetCell(0, 1, "Личные регистрации");
    // One cell with everything that can upset a format: a tab, a line feed, a carriage return, a
    // backslash and a byte that is not UTF-8.
    table.SetCell(1, 1, "1\t2\n3\r\\\xff");
    table.SetCell(2, 1, "a,\"b\"");
    return table;
}

// Tabs and line breaks are the separators here, so they are escaped, and the backslash is doubled
// to keep a typed \t distinct from an escaped tab. Commas and quotes pass unchanged.
TEST(TableOutput, TsvEscapesWhatWouldSplitARow) {
    EXPECT_EQ(FormatTsv(TableWithUnusualCells()),
              "Месяц\t1\t2\n"
              "Личные регистрации\t1\\t2\\n3\\r\\\\\uFFFD\ta,\"b\"\n");
}

// A field with a comma, quote or line break is wrapped in quotes and its inner quotes are doubled.
// Line breaks and tabs then stay as they are, and rows end in CR LF.
TEST(TableOutput, CsvQuotesLineBreaksAndQuotesAndReplacesBadBytes) {
    EXPECT_EQ(FormatCsv(TableWithUnusualCells()),
              "Месяц,1,2\r\n"
              "Личные регистрации,\"1\t2\n3\r\\\uFFFD\",\"a,\"\"b\"\"\"\r\n");
}

// Widths are measured on the escaped text and in characters, not bytes. The middle cell takes 14
// characters, so its heading is padded to 14. The backslash stays single, as in messages.
TEST(TableOutput, AlignedTableEscapesAsMessagesDo) {
    EXPECT_EQ(FormatAligned(TableWithUnusualCells()),
              "Месяц                            1      2\n"
              "Личные регистрации  1\\t2\\n3\\r\\\\xFF  a,\"b\"\n");
}

}  // namespace
}  // namespace miretan
