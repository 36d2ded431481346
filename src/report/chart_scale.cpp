#include "report/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace miretan {
namespace {

// The least of 1, 2, 5 times a power of ten that is at least `raw`, and not below 1: the axis
// shows whole amounts.
double RoundStep(double raw) {
    if (!(raw > 1)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw * (1 - 1e-12)) return factor * power;
    return 10 * power;
}

}  // namespace

AmountAxis RoundAmountAxis(double least, double greatest, int wantedTicks) {
    least = std::min(least, 0.0);
    greatest = std::max(greatest, 0.0);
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
    const double whole = std::round(amount);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace miretan
