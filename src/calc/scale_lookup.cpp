#include "calc/scale_lookup.h"

namespace miretan {

namespace {
const std::string kNoMatch = "0";
constexpr int kDiscountRows = 7;
constexpr int kPremiumRows = 4;
}  // namespace

void ScaleLookups::SetRange(Key& key, std::string_view text, SourceTable table, int column,
                            int row) {
    for (LazyDecimal* bound : {&key.lower, &key.upper}) {
        bound->table = table;
        bound->column = column;
        bound->row = row;
    }
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        key.lower.SetText({});
        key.upper.SetText(text);
    } else {
        key.lower.SetText(text.substr(0, dash));
        key.upper.SetText(text.substr(dash + 1));
    }
}

Extended ScaleLookups::ReadTelling(const LazyDecimal& lazy) const {
    try {
        return ParseDecimal(lazy.text);
    } catch (...) {
        // The whole cell's text: a range fails on one of its two parts.
        const CellTable& table = lazy.table == SourceTable::Discount ? settings_.VolumeDiscountTable
                                                                     : settings_.PremiumTable;
        observer_->StoppedReading({lazy.table, lazy.column, lazy.row, {}},
                                  table.GetCell(lazy.column, lazy.row));
        throw;
    }
}

bool ScaleLookups::Holds(Key& key, Extended value) const {
    if (!key.range) return Value(key.lower) == value;
    if (Value(key.lower) > value) return false;
    return !(Value(key.upper) < value);
}

ScaleLookups::ScaleLookups(const SettingsTables& settings, RunObserver* observer)
    : settings_(settings), observer_(observer) {
    const CellTable& discounts = settings.VolumeDiscountTable;
    discountPercents_[0].SetText(kNoMatch);
    for (int row = 1; row <= kDiscountRows; ++row) {
        SetRange(discountRanges_[row], discounts.GetCell(1, row), SourceTable::Discount, 1, row);
        discountPercents_[row].SetText(discounts.GetCell(2, row));
        discountPercents_[row].table = SourceTable::Discount;
        discountPercents_[row].column = 2;
        discountPercents_[row].row = row;
    }
    const CellTable& premiums = settings.PremiumTable;
    for (int column = 2; column <= 4; ++column) premiumPercents_[0][column].SetText(kNoMatch);
    for (int row = 1; row <= kPremiumRows; ++row) {
        const std::string& key = premiums.GetCell(1, row);
        if (key.find('-') == std::string::npos) {
            premiumKeys_[row].range = false;
            premiumKeys_[row].lower = {key, false, 0, SourceTable::Premium, 1, row};
        } else {
            SetRange(premiumKeys_[row], key, SourceTable::Premium, 1, row);
        }
        for (int column = 2; column <= 4; ++column)
            premiumPercents_[row][column] = {premiums.GetCell(column, row), false,  0,
                                             SourceTable::Premium,          column, row};
    }
}

int ScaleLookups::DiscountRow(Extended turnover) {
    int found = 0;
    for (int row = 1; row <= kDiscountRows; ++row)
        if (Holds(discountRanges_[row], turnover)) found = row;
    return found;
}

const std::string& ScaleLookups::DiscountPercent(int row) const {
    return row == 0 ? kNoMatch : settings_.VolumeDiscountTable.GetCell(2, row);
}

Extended ScaleLookups::DiscountPercentValue(int row) { return Value(discountPercents_[row]); }

int ScaleLookups::PremiumRow(Extended percent) {
    int found = 0;
    for (int row = 1; row <= kPremiumRows; ++row)
        if (Holds(premiumKeys_[row], percent)) found = row;
    return found;
}

const std::string& ScaleLookups::PremiumPercent(int row, int column) const {
    return row == 0 ? kNoMatch : settings_.PremiumTable.GetCell(column, row);
}

Extended ScaleLookups::PremiumPercentValue(int row, int column) {
    return Value(premiumPercents_[row][column]);
}

}  // namespace miretan
