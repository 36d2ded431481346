/*
 * Keeps the discount and premium percents already looked up, so that asking again with the same
 * text skips the table search. A request finds or adds the entry for its key, then hands out the
 * entry's text or its number. Keys are compared as exact text.
 */
#include "calc/run_context.h"
#include "settings/range_lookup.h"

namespace miretan {

namespace {
// The most recent lookups are the likeliest to come again, so the search starts from the end.
template <typename Cache, typename LookUp>
auto& Remembered(Cache& cache, std::string_view key, LookUp lookUp) {
    for (auto entry = cache.rbegin(); entry != cache.rend(); ++entry)
        if (entry->key == key) return *entry;
    const std::string& result = lookUp();
    // Only the address of the found text is kept, so that text must outlive the entry; the lambdas
    // therefore return a reference, not a copy.
    return cache.emplace_back(typename Cache::value_type{std::string(key), &result, {}});
}
}  // namespace

RunContext::Lookup& RunContext::DiscountLookup(std::string_view turnover) {
    return Remembered(discountLookups_, turnover, [&]() -> const std::string& {
        return LookupDiscountPercent(settings_.VolumeDiscountTable, turnover);
    });
}

RunContext::Lookup& RunContext::PremiumLookup(std::string_view percent, int column) {
    // One percent text can give a different premium in each column.
    return Remembered(premiumLookups_[column], percent, [&]() -> const std::string& {
        return LookupPremiumPercent(settings_.PremiumTable, percent, column);
    });
}

const std::string& RunContext::DiscountPercent(std::string_view turnover) {
    return *DiscountLookup(turnover).result;
}

Extended RunContext::DiscountPercentValue(std::string_view turnover) {
    Lookup& lookup = DiscountLookup(turnover);
    return lookup.value.Of(*lookup.result);
}

Extended RunContext::PremiumPercentValue(std::string_view percent, int column) {
    Lookup& lookup = PremiumLookup(percent, column);
    return lookup.value.Of(*lookup.result);
}

}  // namespace miretan
