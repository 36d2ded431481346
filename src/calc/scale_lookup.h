// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two scale lookups of a run, as LookupDiscountPercent and LookupPremiumPercent make them,
// with every bound, key and percent of the scales read from its text once, when first needed:
// the tables cannot change while a run runs, and reading a text is a pure function of it. A
// text that fails has thrown and ended the run, so the same text fails at the same step as when
// every lookup reads the scale again. The looked-up value is the value of the turnover's or the
// percent's text, which is all the lookups read of it.

#include <array>
#include <string>
#include <string_view>

#include "calc/run_observer.h"
#include "model/numeric_text.h"
#include "settings/settings_tables.h"

namespace miretan {

class ScaleLookups {
public:
    // With an observer, a text that cannot be read is told to it with its cell before the run
    // stops; the lookups themselves do not change.
    explicit ScaleLookups(const SettingsTables& settings, RunObserver* observer = nullptr);

    // The row of the discount table whose range holds the turnover last, 0 for none ("0").
    int DiscountRow(Extended turnover);
    const std::string& DiscountPercent(int row) const;
    Extended DiscountPercentValue(int row);

    // The row of the premium table whose key (one percent or a range) matches last, 0 for none.
    int PremiumRow(Extended percent);
    const std::string& PremiumPercent(int row, int column) const;
    Extended PremiumPercentValue(int row, int column);

private:
    // A text of a settings cell, read when first asked.
    class LazyDecimal {
    public:
        void SetText(std::string_view text) { text_ = text; }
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
    // A range "lower-upper" split at its first dash (without one the lower bound is empty), or
    // a single key.
    struct Key {
        bool range = true;
        LazyDecimal lower;  // the single key when not a range
        LazyDecimal upper;
        // The lower bound is read before the upper one, which is read only when the value
        // reaches the lower one.
        bool Holds(Extended value);
    };
    static void SetRange(Key& key, std::string_view text);
    // Tells the observer, if any, the cell whose text failed.
    void TellFailed(SourceTable table, int column, int row) const;

    const SettingsTables& settings_;
    RunObserver* observer_;
    std::array<Key, 8> discountRanges_;                          // rows 1..7
    std::array<LazyDecimal, 8> discountPercents_;                // row 0 is "0", no match
    std::array<Key, 5> premiumKeys_;                             // rows 1..4
    std::array<std::array<LazyDecimal, 5>, 5> premiumPercents_;  // [row][column 2..4]
};

}  // namespace miretan
