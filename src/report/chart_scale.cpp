// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace miretan {
namespace {

// Powers of ten up to 1E22 are exact doubles: below 1E22 a decade's products with 1, 2, 5 and 10
// are too.
constexpr int kExactDecades = 21;

// The largest power of ten at most `raw` (above 1), found by multiplying below 1E22, where
// every step is exact; beyond, by libm as before. Where pow(10, floor(log10(raw))) lands a
// decade off (the logarithm rounded across a whole number), RoundStep's factors 10 and 1 give
// the same step from both. The window would otherwise be libm's only user of its logarithm and
// power, whose code and tables (about 130 kB resident) are read in for one axis.
double DecadeOf(double raw) {
    double power = 1;
    for (int decade = 0; decade < kExactDecades && power * 10 <= raw; ++decade) power *= 10;
    return power * 10 <= raw ? std::pow(10.0, std::floor(std::log10(raw))) : power;
}

// A figure as the axis can hold it: the plan's figures reach far beyond a double (1E4932), and
// a chart of them can only show that they are huge.
double Bounded(double value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, -kLargestAxisAmount, kLargestAxisAmount);
}

}  // namespace

double RoundStep(double raw) {
    if (!(raw > 1)) return 1;
    const double power = DecadeOf(raw);
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw * (1 - 1e-12)) return factor * power;
    return 10 * power;
}

AmountAxis RoundAmountAxis(double least, double greatest, int wantedTicks) {
    least = std::min(Bounded(least), 0.0);
    greatest = std::max(Bounded(greatest), 0.0);
    if (least == greatest) greatest = 1;
    wantedTicks = std::max(wantedTicks, 1);
    AmountAxis axis;
    axis.step = RoundStep((greatest - least) / wantedTicks);
    // A range that is not a whole number of steps may need the next step up to stay near the
    // wanted count.
    for (;;) {
        axis.low = std::floor(least / axis.step) * axis.step;
        axis.high = std::ceil(greatest / axis.step) * axis.step;
        if ((axis.high - axis.low) / axis.step <= wantedTicks + 1) break;
        axis.step = RoundStep(axis.step * 1.5);
    }
    if (axis.high == axis.low) axis.high = axis.low + axis.step;
    const auto count = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
    for (int k = 0; k <= count; ++k) axis.ticks.push_back(axis.low + k * axis.step);
    return axis;
}

QString GroupedAmount(double amount) {
    amount = Bounded(amount);
    // Beyond a quadrillion the digits say nothing: a mantissa and exponent, as the table writes
    // such figures («5,72E399»).
    if (std::fabs(amount) >= 1e15) {
        QString text = QString::number(amount, 'E', 2);
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        text.replace(QStringLiteral("E+"), QStringLiteral("E"));
        return text;
    }
    const double whole = std::round(amount);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace miretan
