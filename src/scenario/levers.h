// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values goal seeks and sweeps vary, each as whole units: a count, or an amount in cents.
// Setting a lever writes its text where a user would type it, so every run reads it as typed.

#include <optional>
#include <string>
#include <string_view>

#include "scenario/scenario.h"

namespace miretan {

enum class Lever {
    Registrations,  // base:1:0, whole numbers
    StartSum,       // base:1:1, cents
    Turnover,       // base:1:2, the monthly personal turnover, cents
    Depth,          // 3..12
    Months,         // 1..12
    Motivation,     // the motivation percent, hundredths
};

// "registrations", "start-sum", "turnover", "depth", "months", "motivation".
std::optional<Lever> LeverNamed(std::string_view name);
const char* LeverName(Lever lever);

// Amounts are counted in hundredths; the others are whole.
bool LeverIsAmount(Lever lever);

// The lever's text for a value: "3", or "75,50" for 7550 hundredths.
std::string LeverText(Lever lever, long long units);

// A value as the command line gives it: a whole number, or for an amount a decimal with at most
// two decimals after a comma or a point ("75", "75,5", "75.50"). Nullopt when it is not one.
std::optional<long long> ParseLeverValue(Lever lever, std::string_view text);

// The row of the base-values table a lever is typed into; nullopt for the levers that are the
// run's inputs (depth, months, motivation).
std::optional<int> LeverBaseValuesRow(Lever lever);

void SetLever(Scenario& scenario, Lever lever, long long units);

}  // namespace miretan
