#include "range_lookup.h"

#include "model/numeric_text.h"

namespace miretan {

namespace {

const std::string kNoMatch = "0";

// Splits at the first "-". Without one, the lower bound is empty and fails when read.
struct Bounds {
    std::string_view lower;
    std::string_view upper;
};

Bounds SplitRange(std::string_view range) {
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos) return {{}, range};
    return {range.substr(0, dash), range.substr(dash + 1)};
}

// The lower bound is read before the value, and the upper bound only when the value reaches
// the lower one; the value is read again after the upper bound.
bool InRange(std::string_view range, std::string_view value) {
    const Bounds bounds = SplitRange(range);
    const Extended lower = ParseDecimal(bounds.lower);
    if (lower > ParseDecimal(value)) return false;
    const Extended upper = ParseDecimal(bounds.upper);
    return !(upper < ParseDecimal(value));
}

}  // namespace

const std::string& LookupDiscountPercent(const CellTable& table, std::string_view turnover) {
    const std::string* result = &kNoMatch;
    for (int row = 1; row <= 7; ++row)
        if (InRange(table.GetCell(1, row), turnover)) result = &table.GetCell(2, row);
    return *result;
}

const std::string& LookupPremiumPercent(const CellTable& table, std::string_view percent,
                                        int column) {
    const std::string* result = &kNoMatch;
    for (int row = 1; row <= 4; ++row) {
        const std::string& key = table.GetCell(1, row);
        bool match;
        if (key.find('-') == std::string::npos) {
            const Extended k = ParseDecimal(key);
            match = k == ParseDecimal(percent);
        } else {
            match = InRange(key, percent);
        }
        if (match) result = &table.GetCell(column, row);
    }
    return *result;
}

}  // namespace miretan
