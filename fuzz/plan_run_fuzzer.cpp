// SPDX-License-Identifier: GPL-3.0-or-later
// The whole run with edited settings: starting from the defaults, the input picks depth, months
// and mode, the motivation text and any number of cell edits (texts biased toward the ones that
// sit on a boundary). The run must complete or stop with one of the known messages; a
// conversion message must quote a text the run could have read. A completed run's cells hold
// integer or two-decimal texts; running again gives the same table.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "calc/plan_calculation.h"
#include "calc/plan_layout.h"
#include "check.h"
#include "model/errors.h"
#include "model/numeric_text.h"
#include "model/quoted_text.h"
#include "settings/settings_tables.h"

using namespace miretan;
using fuzzing::Check;
using fuzzing::Shown;

namespace {

// The table is held as a pointer to member, not as a pointer to one table, so a single list built
// once can be applied to the fresh copy of the settings that each input edits.
struct CellRef {
    CellTable SettingsTables::*table;
    int column;
    int row;
};

// Every settings cell a run can read.
std::vector<CellRef> ReadCells() {
    // The loops give 3 + 14 + 16 + 240 = 273 cells. The order matters to saved inputs, since an
    // edit picks its cell by index in this list.
    std::vector<CellRef> cells;
    for (int row = 0; row < 3; ++row) cells.push_back({&SettingsTables::BaseValuesTable, 1, row});
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= 2; ++column)
            cells.push_back({&SettingsTables::VolumeDiscountTable, column, row});
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            cells.push_back({&SettingsTables::PremiumTable, column, row});
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 20; ++column)
            cells.push_back({&SettingsTables::LeaderBonusTable, column, row});
    return cells;
}

// Many entries come in pairs around a limit. 46340 squared is 2147395600 and fits in 32 signed
// bits, while 46341 squared is 2147488281 and does not. 1E4932 is still a finite x87 extended
// value, 1,2E4932 is not. Others vary the spelling: signs, blanks, hexadecimal prefixes, a point
// for the comma, or ranges with a missing or reversed side.
const char* const kInteresting[] = {
    "",
    " ",
    "0",
    "-0",
    "1",
    "-1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "9",
    "10",
    "20",
    "21",
    "100",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "46340",
    "46341",
    "65535",
    "65536",
    "$7FFFFFFF",
    "$80000000",
    "-$80000000",
    "$FFFFFFFF",
    "0x10",
    "x1F",
    "+7",
    " 2",
    "2 ",
    "2,0",
    "2,5",
    "2.5",
    "24.00",
    "60.00",
    "24,00",
    "60,00",
    "6000",
    "5999,99",
    "6000,5",
    "6001,5",
    "11999,995",
    "12000",
    "0,005",
    "0,004999",
    "0,125",
    "-0,125",
    "9999999999999,995",
    "99999999999999,99",
    "999999999999999,5",
    "1E15",
    "1E13",
    "1E18",
    "1E19",
    "9,3E18",
    "1E308",
    "1E309",
    "1E4930",
    "1E4931",
    "1E4932",
    "1,18973149535723E4932",
    "1,2E4932",
    "1E5000",
    "1E-4950",
    "1E-5000",
    "-1E4930",
    "E",
    "1E",
    "1E+",
    "1e-",
    ",",
    "-,5",
    "-",
    "+",
    "abc",
    "шесть",
    "1 000",
    "1,5,5",
    "6000-10000000000",
    "10000000000",
    "50-190",
    "190-50",
    "10-12,5",
    "19-21",
    "6-6",
    "-6",
    "6-",
    "0-1E4930",
    "6000-1E4932",
    "-1E4930-0",
    "0-",
    "--",
    "1E4930-1E4931",
    "0,2",
    "4,0",
    "7,0",
    "1,0",
};

std::string NumberText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:  // an integer, possibly near a power of two
            // The random shift spreads the sizes: unshifted, nearly all values would have about 19
            // digits, while a shift by 62 leaves only -2 to 1.
            return std::to_string(in.ConsumeIntegral<int64_t>() >>
                                  in.ConsumeIntegralInRange(0, 62));
        case 1: {  // digits with a comma
            std::string text = std::to_string(in.ConsumeIntegral<uint32_t>());
            // The part after the comma is printed without leading zeros, so 5 gives ",5". A text
            // such as "0,005" has to come from the list or from raw bytes.
            return text + "," + std::to_string(in.ConsumeIntegralInRange(0, 999));
        }
        case 2:  // a power of ten
            // Exponents up to 5000 either way pass both ends of the extended range, so overflow
            // and underflow to zero are both reached.
            return std::string(in.ConsumeBool() ? "-" : "") + "1E" +
                   std::to_string(in.ConsumeIntegralInRange(-5000, 5000));
        default:
            return FormatDecimal(in.ConsumeFloatingPoint<long double>());
    }
}

// Declared ahead because Text and AnyText call each other.
std::string AnyText(FuzzedDataProvider& in, int depth);

// No cell can hold a NUL byte (neither the grid nor the command line can enter one), and a
// message quoting one would end there.
std::string Text(FuzzedDataProvider& in, int depth = 0) {
    std::string text = AnyText(in, depth);
    // Each NUL becomes a blank instead of being dropped, so the length stays the same. Both sides
    // of a range pass through here as well.
    for (char& c : text)
        if (c == '\0') c = ' ';
    return text;
}

std::string AnyText(FuzzedDataProvider& in, int depth) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return in.ConsumeRandomLengthString(24);
        case 1:
            return in.PickValueInArray(kInteresting);
        case 2:
            return NumberText(in);
        case 3:
            // Only depth 0 builds a range, and its sides are made at depth 1, which ends the
            // recursion after one level. A side may itself hold a dash: "6-6" and "19-21" join to
            // "6-6-19-21".
            if (depth == 0) return Text(in, 1) + "-" + Text(in, 1);  // a range
            return in.PickValueInArray(kInteresting);
        default: {  // an interesting text with a byte changed or added
            std::string text = in.PickValueInArray(kInteresting);
            // Any byte value can come up, so the text may stop being valid UTF-8. A NUL is
            // replaced later in Text.
            const char c = in.ConsumeIntegral<char>();
            // The upper bound includes text.size(), which means appending. At that position, and
            // so for an empty text, the condition below rules out overwriting and the byte is
            // inserted.
            const size_t at = in.ConsumeIntegralInRange<size_t>(0, text.size());
            if (at < text.size() && in.ConsumeBool())
                text[at] = c;
            else
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
            return text;
        }
    }
}

// Parsing alone would be too weak a test, because the parser also takes spellings such as "+7" or
// "$10". Formatting the value again and comparing accepts just the form the program itself writes.
bool IsIntegerText(const std::string& text) {
    try {
        return FormatInteger(ParseInteger(text)) == text;
    } catch (const EConvertError&) {
        return false;
    }
}

bool IsDecimalText(const std::string& text) {
    try {
        // "2,5" can be read but is written back as "2,50", so it does not pass. Two decimals are
        // required, or the exponent form for large values.
        return FormatDecimal(ParseDecimal(text)) == text;
    } catch (const EConvertError&) {
        return false;
    }
}

// The texts a conversion message may quote (as QuoteUserText shows them): every settings cell,
// each side of its first dash, the motivation, and every plan cell.
std::set<std::string> ReadableTexts(const SettingsTables& settings, const CellTable& plan,
                                    const std::string& motivation) {
    std::set<std::string> texts{QuoteUserText(motivation), ""};
    // The bounds are wider than the cells in ReadCells, starting at row 0 and column 0. Texts that
    // are never edited therefore count as quotable too.
    auto addTable = [&](const CellTable& table, int columns, int rows) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const std::string& text = table.GetCell(column, row);
                texts.insert(QuoteUserText(text));
                // The cut is at the first dash even when it is a sign: "6000-10000000000" gives
                // "6000" and "10000000000", but "-1E4930-0" gives "" and "1E4930-0".
                const size_t dash = text.find('-');
                if (dash != std::string::npos) {
                    // Each side is cut from the raw text and quoted afterwards. Quoting can escape
                    // and shorten, so a piece of the quoted whole need not equal the quoted piece.
                    texts.insert(QuoteUserText(text.substr(0, dash)));
                    texts.insert(QuoteUserText(text.substr(dash + 1)));
                }
            }
    };
    addTable(settings.BaseValuesTable, 2, 3);
    addTable(settings.VolumeDiscountTable, 3, 8);
    addTable(settings.PremiumTable, 6, 5);
    addTable(settings.LeaderBonusTable, 21, 14);
    addTable(plan, plan.ColCount(), 40);
    return texts;
}

// "" when the run completed, else the message it stopped with (checked to be a known one).
std::string RunOnce(PlanCalculation& calculation, const SettingsTables& settings,
                    const CellTable& plan, const std::string& motivation) {
    // Handlers are tried in order, so the one for std::exception has to stay last or it would take
    // the errors that have their own checks.
    try {
        calculation.RunCalculation();
        return "";
    } catch (const EConvertError& error) {
        const std::string message = error.what();
        for (const char* tail :
             {"' is not a valid integer value", "' is not a valid floating point value"}) {
            const std::string ending = tail;
            // The ending starts with the closing quote, and the size test leaves room for the
            // opening one. In "'abc' is not a valid integer value" the message has 34 characters
            // and the ending 30, so three characters are taken from position 1: abc.
            if (message.size() > ending.size() && message[0] == '\'' &&
                message.compare(message.size() - ending.size(), ending.size(), ending) == 0) {
                const std::string quoted = message.substr(1, message.size() - ending.size() - 1);
                // The set is built after the stop, so it includes what the run had already written
                // to the plan, which later steps may have read back.
                Check(ReadableTexts(settings, plan, motivation).count(quoted) == 1,
                      "the message quotes a text the run never read: " + Shown(message));
                return message;
            }
        }
        fuzzing::Fail("unknown conversion message " + Shown(message));
    } catch (const EIntOverflow& error) {
        Check(error.what() == std::string("Integer overflow"), "overflow message");
        return error.what();
    } catch (const EOverflow& error) {
        Check(error.what() == std::string("Floating point overflow"), "overflow message");
        return error.what();
    } catch (const EInvalidOp& error) {
        Check(error.what() == std::string("Invalid floating point operation"), "invalid message");
        return error.what();
    } catch (const std::exception& error) {
        fuzzing::Fail("the run stopped with an unexpected error: " + Shown(error.what()));
    }
}

std::vector<std::string> Snapshot(const CellTable& plan) {
    // The row and column counts come first, so two tables of different size differ even when their
    // cells agree.
    std::vector<std::string> cells{std::to_string(plan.RowCount()),
                                   std::to_string(plan.ColCount())};
    // The window is fixed at 40 rows by 13 columns, the label column and up to twelve months, and
    // does not follow the table's current size.
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column <= 12; ++column) cells.push_back(plan.GetCell(column, row));
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<CellRef> cells = ReadCells();
    FuzzedDataProvider in(data, size);
    // The order of the Consume calls defines how saved inputs are decoded, so moving one gives old
    // inputs another meaning. With no data left the provider returns the lower bound: an empty
    // input runs depth 3, one month, the default motivation and no edits.
    const int depth = in.ConsumeIntegralInRange(3, 12);
    const int months = in.ConsumeIntegralInRange(1, 12);
    const bool newMode = in.ConsumeBool();
    const std::string motivation = in.ConsumeBool() ? Text(in) : "28,6";

    // The defaults are filled once per process and must stay unchanged. Edits go to the copy
    // below, otherwise one input would affect the next and a failure could not be repeated from
    // its input alone.
    static const SettingsTables defaults = [] {
        SettingsTables tables;
        FillSettingsDefaults(tables);
        return tables;
    }();
    SettingsTables settings = defaults;
    // The same cell may be drawn more than once, and then the last text stays. The loop also ends
    // when the data runs out, as further draws would only repeat the lower bounds.
    const int edits = in.ConsumeIntegralInRange(0, 12);
    for (int k = 0; k < edits && in.remaining_bytes() > 0; ++k) {
        const CellRef& cell = cells[in.ConsumeIntegralInRange<size_t>(0, cells.size() - 1)];
        (settings.*cell.table).SetCell(cell.column, cell.row, Text(in));
    }

    CellTable plan = MakePlanTable();
    // Plan, settings and inputs are declared before the calculation and so outlive it, through
    // both runs.
    const FixedRunInputs inputs(depth, months, motivation, newMode);
    PlanCalculation calculation(plan, settings, inputs);
    const std::string outcome = RunOnce(calculation, settings, plan, motivation);

    // The row count before trimming: an upper limit for a completed run and the exact count for a
    // stopped one.
    const int fullRows = PlanRowCount(depth, months);
    Check(plan.ColCount() == months + 1, "column count");
    if (outcome.empty()) {
        Check(plan.RowCount() >= depth + 12 && plan.RowCount() <= fullRows, "trimmed row count");
        // A copied registrations text keeps the user's spelling, such as "+7", and would fail the
        // format checks. It is accepted only in the rows named below, and two of those only in the
        // first month.
        const std::string& registrations = settings.BaseValuesTable.GetCell(1, 0);
        for (int row = 1; row < plan.RowCount(); ++row)
            for (int column = 1; column <= months; ++column) {
                const std::string& text = plan.GetCell(column, row);
                const bool verbatim =
                    row == kPersonalRegistrationsRow ||
                    (column == 1 && (row == kStructureSizeRow || row == LineCountRow(1)));
                // A cell in one of those rows that holds another text is not excused, and goes on
                // to the format check.
                if (text.empty() || (verbatim && text == registrations)) continue;
                Check(IsIntegerText(text) || IsDecimalText(text),
                      "cell (" + std::to_string(column) + ", " + std::to_string(row) + ") holds " +
                          Shown(text));
            }
    } else {
        Check(plan.RowCount() == fullRows, "a stopped run was trimmed");
    }

    // A second run starts afresh and comes to the same table and outcome.
    const std::vector<std::string> first = Snapshot(plan);
    // The same calculation object is used again, so anything a completed or stopped run leaves
    // behind shows up as a different outcome or table.
    const std::string again = RunOnce(calculation, settings, plan, motivation);
    Check(again == outcome,
          "the second run ended with " + Shown(again) + ", the first with " + Shown(outcome));
    Check(Snapshot(plan) == first, "the second run gave another table");
    return 0;
}
