// SPDX-License-Identifier: GPL-3.0-or-later
// The run's two scale lookups on the default scales and on edited ones: every bound of the
// discount ranges from both sides, the last matching row winning, the premium keys as one
// percent or a range, and where a spoilt scale text fails.

#include "calc/scale_lookup.h"

#include <gtest/gtest.h>

#include "model/errors.h"
#include "settings/settings_tables.h"

namespace miretan {
namespace {

class Lookups : public ::testing::Test {
protected:
    Lookups() { FillSettingsDefaults(tables); }

    std::string DiscountPercent(const char* turnover) {
        ScaleLookups lookups(tables);
        return lookups.DiscountPercent(lookups.DiscountRow(ParseDecimal(turnover)));
    }
    SettingsTables tables;
};

TEST_F(Lookups, DiscountPercentByTurnover) {
    const std::pair<const char*, const char*> cases[] = {
        {"49,99", "0"},    {"50,00", "4"},        {"190,00", "4"},         {"195,00", "0"},
        {"200,00", "6"},   {"599,50", "0"},       {"600", "10"},           {"999,00", "10"},
        {"1000", "12,5"},  {"1899,5", "0"},       {"1900", "14"},          {"3299,00", "14"},
        {"3300", "19"},    {"5999,00", "19"},     {"5999,50", "0"},        {"6000,00", "21"},
        {"9924,00", "21"}, {"10000000000", "21"}, {"10000000000,01", "0"}, {"-5", "0"},
    };
    for (const auto& [turnover, percent] : cases)
        EXPECT_EQ(DiscountPercent(turnover), percent) << turnover;
}

TEST_F(Lookups, TheDiscountPercentValueIsItsText) {
    ScaleLookups lookups(tables);
    EXPECT_EQ(lookups.DiscountPercentValue(lookups.DiscountRow(ParseDecimal("1000"))),
              ParseDecimal("12,5"));
    EXPECT_EQ(lookups.DiscountPercentValue(lookups.DiscountRow(ParseDecimal("10"))), 0);
}

TEST_F(Lookups, OverlappingRangesLastRowWins) {
    tables.VolumeDiscountTable.SetCell(1, 7, "300-400");  // inside row 6's 200-599
    EXPECT_EQ(DiscountPercent("350"), "4");
    EXPECT_EQ(DiscountPercent("450"), "6");
}

TEST_F(Lookups, PremiumPercentByDiscount) {
    struct Case {
        const char* percent;
        int column;
        const char* result;
    };
    const Case cases[] = {{"6", 2, "2"},    {"6,0", 2, "2"},  {"6", 3, "0"},  {"10", 2, "4"},
                          {"12,5", 3, "2"}, {"12,6", 3, "0"}, {"14", 3, "3"}, {"19", 4, "2"},
                          {"21", 4, "2"},   {"20", 3, "3"},   {"0", 2, "0"},  {"4", 2, "0"}};
    for (const Case& c : cases) {
        ScaleLookups lookups(tables);
        EXPECT_EQ(
            lookups.PremiumPercentValue(lookups.PremiumRow(ParseDecimal(c.percent)), c.column),
            ParseDecimal(c.result))
            << c.percent << " column " << c.column;
    }
}

std::string Failure(const SettingsTables& tables, const char* turnover) {
    try {
        ScaleLookups(tables).DiscountRow(ParseDecimal(turnover));
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST_F(Lookups, RangeCellsFailWhenRead) {
    CellTable& t = tables.VolumeDiscountTable;
    t.SetCell(1, 3, "1900");  // no dash: the lower bound is empty
    EXPECT_EQ(Failure(tables, "100"), "'' is not a valid floating point value");

    FillSettingsDefaults(tables);
    t.SetCell(1, 1, "6000-1E10x");  // the upper bound is read only once the lower is reached
    EXPECT_EQ(Failure(tables, "100"), "(no failure)");
    EXPECT_EQ(Failure(tables, "7000"), "'1E10x' is not a valid floating point value");

    FillSettingsDefaults(tables);
    t.SetCell(1, 1, "6000.0-1");  // every row's lower bound is read
    EXPECT_EQ(Failure(tables, "5"), "'6000.0' is not a valid floating point value");
}

}  // namespace
}  // namespace miretan
