// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/scale_lookup.h"

namespace miretan {

namespace {
// Splits the discount and premium scales into bounds, keys and percents in the constructor, and
// turns each text into a number only when a lookup first needs it. A caller asks for the row that
// fits a turnover or a percent, then passes that row on to get the percent as text or as a value;
// row 0 means no match and gives "0". The stored pieces are views into the settings' cells, so the
// settings must outlive this object and stay unchanged.
const std::string kNoMatch = "0";
constexpr int kDiscountRows = 7;
constexpr int kPremiumRows = 4;
}  // namespace

// "100-200" gives the bounds 100 and 200. A text without a dash is taken as an upper bound.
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

// Both ends belong to the range: 100-200 holds 100 and 200. A value of 99 is turned down before
// the upper text is read, so an unreadable upper bound throws only once a value reaches the lower
// one.
bool ScaleLookups::Key::Holds(Extended value) {
    if (!range) return lower.Value() == value;
    if (lower.Value() > value) return false;
    return !(upper.Value() < value);
}

void ScaleLookups::TellFailed(SourceTable table, int column, int row) const {
    if (!observer_) return;
    const CellTable& cells =
        table == SourceTable::Discount ? settings_.VolumeDiscountTable : settings_.PremiumTable;
    // The whole cell's text: a range fails on one of its two parts.
    observer_->StoppedReading({table, column, row, {}}, cells.GetCell(column, row));
}

ScaleLookups::ScaleLookups(const SettingsTables& settings, RunObserver* observer)
    : settings_(settings), observer_(observer) {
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
        // Without a dash a premium key matches only the equal percent, unlike a discount range,
        // where such a text is an upper bound.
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

// A text that fails throws out of the loop; the catch only tells where, at no cost otherwise.
int ScaleLookups::DiscountRow(Extended turnover) {
    int found = 0;
    // Declared outside the try so that the catch can still name the row that failed.
    int row = 1;
    try {
        // The loop goes on after a match, so the last one wins: with rows 1-100 and 100-200 a
        // turnover of 100 gives row 2.
        for (; row <= kDiscountRows; ++row)
            if (discountRanges_[row].Holds(turnover)) found = row;
    } catch (...) {
        TellFailed(SourceTable::Discount, 1, row);
        throw;
    }
    return found;
}

const std::string& ScaleLookups::DiscountPercent(int row) const {
    return row == 0 ? kNoMatch : settings_.VolumeDiscountTable.GetCell(2, row);
}

Extended ScaleLookups::DiscountPercentValue(int row) {
    try {
        // A failed reading is not remembered as read, so asking again parses and throws again.
        return discountPercents_[row].Value();
    } catch (...) {
        TellFailed(SourceTable::Discount, 2, row);
        throw;
    }
}

int ScaleLookups::PremiumRow(Extended percent) {
    int found = 0;
    int row = 1;
    try {
        for (; row <= kPremiumRows; ++row)
            if (premiumKeys_[row].Holds(percent)) found = row;
    } catch (...) {
        TellFailed(SourceTable::Premium, 1, row);
        throw;
    }
    return found;
}

const std::string& ScaleLookups::PremiumPercent(int row, int column) const {
    return row == 0 ? kNoMatch : settings_.PremiumTable.GetCell(column, row);
}

Extended ScaleLookups::PremiumPercentValue(int row, int column) {
    try {
        return premiumPercents_[row][column].Value();
    } catch (...) {
        TellFailed(SourceTable::Premium, column, row);
        throw;
    }
}

}  // namespace miretan
