#pragma once
// Turnover -> volume-discount percent -> premium percent, read from the scale tables at the
// moment of the call. Results are cell texts or "0", never reformatted numbers.

#include <string>
#include <string_view>

#include "model/cell_table.h"

namespace miretan {

// Rows 1 to 7 of the discount table; column 1 holds "lower-upper" (both inclusive), column 2 the
// percent. Every row is examined and the last match wins.
const std::string& LookupDiscountPercent(const CellTable& volumeDiscountTable,
                                         std::string_view turnover);

// Rows 1 to 4 of the premium table; column 1 holds one percent or a range; returns the text of
// `column` (2, 3 or 4) in the last matching row.
const std::string& LookupPremiumPercent(const CellTable& premiumTable, std::string_view percent,
                                        int column);

}  // namespace miretan
