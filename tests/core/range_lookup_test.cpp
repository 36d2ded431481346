/*
 * Looks up discount and premium percentages in the default settings tables and in edited copies,
 * passing values as text and comparing the answers as text. A fixture fills fresh tables for each
 * test, which may then spoil a single cell. The last test depends on the order in which a lookup
 * reads its bounds and its value, because that order decides which bad text is reported.
 */
#include "settings/range_lookup.h"

#include <gtest/gtest.h>

#include "model/errors.h"
#include "settings/settings_tables.h"

namespace miretan {
namespace {

class Lookups : public ::testing::Test {
protected:
    Lookups() { FillSettingsDefaults(tables); }
    SettingsTables tables;
};

TEST_F(Lookups, DiscountPercentByTurnover) {
    // Both ends of a range belong to it. A value between two ranges finds no row and gives "0":
    // 195,00 lies between 50-190 and 200-599, and 599,50 between 599 and 600.
    const std::pair<const char*, const char*> cases[] = {
        {"49,99", "0"},    {"50,00", "4"},        {"190,00", "4"},         {"195,00", "0"},
        {"200,00", "6"},   {"599,50", "0"},       {"600", "10"},           {"999,00", "10"},
        {"1000", "12,5"},  {"1899,5", "0"},       {"1900", "14"},          {"3299,00", "14"},
        {"3300", "19"},    {"5999,00", "19"},     {"5999,50", "0"},        {"6000,00", "21"},
        {"9924,00", "21"}, {"10000000000", "21"}, {"10000000000,01", "0"}, {"-5", "0"},
    };
    for (const auto& [turnover, percent] : cases)
        EXPECT_EQ(LookupDiscountPercent(tables.VolumeDiscountTable, turnover), percent) << turnover;
}

TEST_F(Lookups, OverlappingRangesLastRowWins) {
    // 350 now lies in row 6 at 6 percent and in row 7 at 4 percent, and the later row decides. 450
    // is in row 6 alone.
    tables.VolumeDiscountTable.SetCell(1, 7, "300-400");  // inside row 6's 200-599
    EXPECT_EQ(LookupDiscountPercent(tables.VolumeDiscountTable, "350"), "4");
    EXPECT_EQ(LookupDiscountPercent(tables.VolumeDiscountTable, "450"), "6");
}

TEST_F(Lookups, PremiumPercentByDiscount) {
    struct Case {
        const char* percent;
        int column;
        const char* result;
    };
    // Keys are compared as numbers, so "6,0" finds the key "6". A key may also be a range with
    // both ends included: 12,5 matches 10-12,5, while 12,6 falls in the gap before 14 and gives
    // "0".
    const Case cases[] = {{"6", 2, "2"},    {"6,0", 2, "2"},  {"6", 3, "0"},  {"10", 2, "4"},
                          {"12,5", 3, "2"}, {"12,6", 3, "0"}, {"14", 3, "3"}, {"19", 4, "2"},
                          {"21", 4, "2"},   {"20", 3, "3"},   {"0", 2, "0"},  {"4", 2, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(LookupPremiumPercent(tables.PremiumTable, c.percent, c.column), c.result)
            << c.percent << " column " << c.column;
}

// Returns the conversion message, or a marker text that no conversion error would produce. Other
// exception types pass through and fail the test.
std::string Failure(const CellTable& table, const char* value) {
    try {
        LookupDiscountPercent(table, value);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST_F(Lookups, RangeCellsFailWhenRead) {
    CellTable& t = tables.VolumeDiscountTable;
    t.SetCell(1, 3, "1900");  // no dash: the lower bound is empty
    EXPECT_EQ(Failure(t, "100"), "'' is not a valid floating point value");

    FillSettingsDefaults(tables);
    t.SetCell(1, 1, "6000-1E10x");  // the upper bound is read only once the lower is reached
    // 100 is below 6000, so the spoilt upper bound is not reached. 7000 passes the lower bound and
    // makes the lookup read it.
    EXPECT_EQ(Failure(t, "100"), "(no failure)");
    EXPECT_EQ(Failure(t, "7000"), "'1E10x' is not a valid floating point value");

    FillSettingsDefaults(tables);
    t.SetCell(1, 1, "6000.0-1");  // the lower bound is read before the value
    // Both texts are unreadable, and the message names the table's. With the defaults restored
    // below, the value itself is the one reported.
    EXPECT_EQ(Failure(t, "bad"), "'6000.0' is not a valid floating point value");
    FillSettingsDefaults(tables);
    EXPECT_EQ(Failure(t, "9.5"), "'9.5' is not a valid floating point value");
}

}  // namespace
}  // namespace miretan
