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

// The value looked up is read from its text when first compared. Reading a text is a pure
// function of it, so later comparisons use that value instead of reading the text again.
class ValueText {
public:
    explicit ValueText(std::string_view text) : text_(text) {}
    Extended Value() {
        if (!read_) {
            value_ = ParseDecimal(text_);
            read_ = true;
        }
        return value_;
    }

private:
    std::string_view text_;
    bool read_ = false;
    Extended value_ = 0;
};

// The lower bound is read before the value, and the upper bound only when the value reaches
// the lower one.
bool InRange(std::string_view range, ValueText& value) {
    const Bounds bounds = SplitRange(range);
    const Extended lower = ParseDecimal(bounds.lower);
    if (lower > value.Value()) return false;
    const Extended upper = ParseDecimal(bounds.upper);
    return !(upper < value.Value());
}

}  // namespace

const std::string& LookupDiscountPercent(const CellTable& table, std::string_view turnover) {
    const std::string* result = &kNoMatch;
    ValueText value(turnover);
    for (int row = 1; row <= 7; ++row)
        if (InRange(table.GetCell(1, row), value)) result = &table.GetCell(2, row);
    return *result;
}

const std::string& LookupPremiumPercent(const CellTable& table, std::string_view percent,
                                        int column) {
    const std::string* result = &kNoMatch;
    ValueText value(percent);
    for (int row = 1; row <= 4; ++row) {
        const std::string& key = table.GetCell(1, row);
        bool match;
        if (key.find('-') == std::string::npos) {
            const Extended k = ParseDecimal(key);
            match = k == value.Value();
        } else {
            match = InRange(key, value);
        }
        if (match) result = &table.GetCell(column, row);
    }
    return *result;
}

}  // namespace miretan
