#include "calc/run_context.h"
#include "settings/range_lookup.h"

namespace miretan {

namespace {
using Cache = std::vector<std::pair<std::string, const std::string*>>;

template <typename Lookup>
const std::string& Remembered(Cache& cache, std::string_view key, Lookup lookup) {
    for (const auto& [text, result] : cache)
        if (text == key) return *result;
    const std::string& result = lookup();
    cache.emplace_back(std::string(key), &result);
    return result;
}
}  // namespace

const std::string& RunContext::DiscountPercent(std::string_view turnover) {
    return Remembered(discountLookups_, turnover, [&]() -> const std::string& {
        return LookupDiscountPercent(settings_.VolumeDiscountTable, turnover);
    });
}

const std::string& RunContext::PremiumPercent(std::string_view percent, int column) {
    return Remembered(premiumLookups_[column], percent, [&]() -> const std::string& {
        return LookupPremiumPercent(settings_.PremiumTable, percent, column);
    });
}

}  // namespace miretan
