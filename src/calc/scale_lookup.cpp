// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/scale_lookup.h"

namespace miretan {

namespace {
const std::string kNoMatch = "0";
constexpr int kDiscountRows = 7;
constexpr int kPremiumRows = 4;
}  // namespace

void ScaleLookups::SetRange(Key& key, std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        key.lower.SetText({});
        key.upper.SetText(text);
    } else {
        key.lower.SetText(text.substr(0, dash));
        key.upper.SetText(text.substr(dash + 1));
    }
}

bool ScaleLookups::Key::Holds(Extended value) {
    if (!range) return lower.Value() == value;
    if (lower.Value() > value) return false;
    return !(upper.Value() < value);
}

ScaleLookups::ScaleLookups(const SettingsTables& settings) : settings_(settings) {
    const CellTable& discounts = settings.VolumeDiscountTable;
    discountPercents_[0].SetText(kNoMatch);
    for (int row = 1; row <= kDiscountRows; ++row) {
        SetRange(discountRanges_[row], discounts.GetCell(1, row));
        discountPercents_[row].SetText(discounts.GetCell(2, row));
    }
    const CellTable& premiums = settings.PremiumTable;
    for (int column = 2; column <= 4; ++column) premiumPercents_[0][column].SetText(kNoMatch);
    for (int row = 1; row <= kPremiumRows; ++row) {
        const std::string& key = premiums.GetCell(1, row);
        if (key.find('-') == std::string::npos) {
            premiumKeys_[row].range = false;
            premiumKeys_[row].lower.SetText(key);
        } else {
            SetRange(premiumKeys_[row], key);
        }
        for (int column = 2; column <= 4; ++column)
            premiumPercents_[row][column].SetText(premiums.GetCell(column, row));
    }
}

int ScaleLookups::DiscountRow(Extended turnover) {
    int found = 0;
    for (int row = 1; row <= kDiscountRows; ++row)
        if (discountRanges_[row].Holds(turnover)) found = row;
    return found;
}

const std::string& ScaleLookups::DiscountPercent(int row) const {
    return row == 0 ? kNoMatch : settings_.VolumeDiscountTable.GetCell(2, row);
}

Extended ScaleLookups::DiscountPercentValue(int row) { return discountPercents_[row].Value(); }

int ScaleLookups::PremiumRow(Extended percent) {
    int found = 0;
    for (int row = 1; row <= kPremiumRows; ++row)
        if (premiumKeys_[row].Holds(percent)) found = row;
    return found;
}

const std::string& ScaleLookups::PremiumPercent(int row, int column) const {
    return row == 0 ? kNoMatch : settings_.PremiumTable.GetCell(column, row);
}

Extended ScaleLookups::PremiumPercentValue(int row, int column) {
    return premiumPercents_[row][column].Value();
}

}  // namespace miretan
