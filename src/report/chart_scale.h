// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amount axis of the income chart: a range of round numbers that holds every figure, ticks
// at steps of 1, 2 or 5 times a power of ten, and whole amounts written as Russian writes them
// («1 500 000», «-250»). No figure is rounded for the columns: only the axis is round.

#include <QString>
#include <vector>

namespace miretan {

// The largest figure the chart draws at its place; a figure beyond it (or infinite as a double)
// is drawn at this bound, its tooltip still the table's text. A column of ten such figures
// still fits the axis' own bound.
inline constexpr double kLargestChartAmount = 1e290;
inline constexpr double kLargestAxisAmount = 1e300;

struct AmountAxis {
    double low = 0;             // a whole number of steps, at most the least figure (and 0)
    double high = 1;            // a whole number of steps, at least the greatest figure (and 0)
    double step = 1;            // 1, 2 or 5 times a power of ten, never below 1
    std::vector<double> ticks;  // low, low + step, …, high
};

// The least of 1, 2, 5 times a power of ten that is at least `raw` (within a relative 1E-12),
// and not below 1: the axis shows whole amounts.
double RoundStep(double raw);

// The axis for figures within [least, greatest] with about `wantedTicks` intervals (at least 1).
// Zero is always inside; an empty range gets 0..1.
AmountAxis RoundAmountAxis(double least, double greatest, int wantedTicks);

// A whole amount with its thousands grouped by spaces: «1 500 000», «-12 000», «0»; from 1E15
// on a mantissa and an exponent: «1,50E20».
QString GroupedAmount(double amount);

}  // namespace miretan
