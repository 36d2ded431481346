// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/levers.h"

#include <charconv>
#include <cstdlib>

namespace miretan {

namespace {

// Converts lever values between text and whole units, with amounts counted in hundredths, and
// writes them into a scenario. ParseLeverValue reads text into units and LeverText writes units
// back with a decimal comma. SetLever uses that text for the base-values table and the motivation,
// while depth and months are stored as integers.
constexpr long long kMaxUnits = 1'000'000'000'000'000LL;  // far beyond any plan, far below overflow

std::optional<long long> ParseWhole(std::string_view text) {
    long long value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12a" is refused; from_chars also takes no leading plus
    // sign or space.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value > kMaxUnits || value < -kMaxUnits) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Lever> LeverNamed(std::string_view name) {
    for (const Lever lever : {Lever::Registrations, Lever::StartSum, Lever::Turnover, Lever::Depth,
                              Lever::Months, Lever::Motivation})
        if (name == LeverName(lever)) return lever;
    return std::nullopt;
}

const char* LeverName(Lever lever) {
    switch (lever) {
        case Lever::Registrations:
            return "registrations";
        case Lever::StartSum:
            return "start-sum";
        case Lever::Turnover:
            return "turnover";
        case Lever::Depth:
            return "depth";
        case Lever::Months:
            return "months";
        case Lever::Motivation:
            break;
    }
    return "motivation";
}

bool LeverIsAmount(Lever lever) {
    return lever == Lever::StartSum || lever == Lever::Turnover || lever == Lever::Motivation;
}

std::string LeverText(Lever lever, long long units) {
    if (!LeverIsAmount(lever)) return std::to_string(units);
    // The negation is done in unsigned arithmetic because negating the least long long would
    // overflow.
    const unsigned long long magnitude =
        units < 0 ? 0ULL - static_cast<unsigned long long>(units) : units;
    const unsigned cents = magnitude % 100;
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += ',';
    // Writing both digits keeps the leading zero: 7505 becomes "75,05" and -5 becomes "-0,05".
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::optional<long long> ParseLeverValue(Lever lever, std::string_view text) {
    if (!LeverIsAmount(lever)) return ParseWhole(text);
    const size_t mark = text.find_first_of(",.");
    if (mark == std::string_view::npos) {
        const auto whole = ParseWhole(text);
        // The bound is checked before scaling, so the product stays within kMaxUnits.
        if (!whole || *whole > kMaxUnits / 100 || *whole < -kMaxUnits / 100) return std::nullopt;
        return *whole * 100;
    }
    const std::string_view integral = text.substr(0, mark);
    std::string_view fraction = text.substr(mark + 1);
    // Refuses "75,", ",5", "-,5" and "75,505": both sides of the mark need digits, and the
    // fraction has at most two.
    if (fraction.empty() || fraction.size() > 2 || integral.empty() || integral == "-")
        return std::nullopt;
    for (const char c : fraction)
        if (c < '0' || c > '9') return std::nullopt;
    // The sign is taken from the text because "-0" parses to plain 0. For "-0,50" the whole part
    // is 0 and the hundredths are subtracted, giving -50.
    const bool negative = integral.front() == '-';
    const auto whole = ParseWhole(integral);
    if (!whole || *whole > kMaxUnits / 100 || *whole < -kMaxUnits / 100) return std::nullopt;
    // A single digit means tenths: "75,5" gives 50 hundredths and so 7550 units.
    long long hundredths =
        (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
    return *whole * 100 + (negative ? -hundredths : hundredths);
}

std::optional<int> LeverBaseValuesRow(Lever lever) {
    switch (lever) {
        case Lever::Registrations:
            return kRegistrationsPerMonthRow;
        case Lever::StartSum:
            return kStartSumRow;
        case Lever::Turnover:
            return kMonthlyPersonalTurnoverRow;
        case Lever::Depth:
        case Lever::Months:
        case Lever::Motivation:
            break;
    }
    return std::nullopt;
}

void SetLever(Scenario& scenario, Lever lever, long long units) {
    // Levers with a table row end here, so their cases in the switch below do nothing and are
    // there to name every lever.
    if (const auto row = LeverBaseValuesRow(lever)) {
        scenario.tables.BaseValuesTable.SetCell(kValueColumn, *row, LeverText(lever, units));
        return;
    }
    switch (lever) {
        case Lever::Registrations:
        case Lever::StartSum:
        case Lever::Turnover:
            break;
        case Lever::Depth:
            scenario.depth = static_cast<int>(units);
            break;
        case Lever::Months:
            scenario.months = static_cast<int>(units);
            break;
        case Lever::Motivation:
            scenario.motivation = LeverText(lever, units);
            break;
    }
}

}  // namespace miretan
