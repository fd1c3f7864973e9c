// Round tick steps for chart axes.
#include "chartaxis_p.h"

#include <algorithm>
#include <cmath>

namespace kesto::platform {

AxisScale NiceAxisScale(double least, double most, int ticks, double minimumStep) {
    if (most < least)
        std::swap(least, most);
    const double rough = (most - least) / std::max(ticks, 1);
    double step = minimumStep > 0 ? minimumStep : 1.0;
    if (rough > 0) {
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        const double fraction = rough / power;
        const double factor = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
        step = std::max(factor * power, minimumStep);
    } else {
        // A lone value: one step either side puts it in the middle.
        least -= step;
        most += step;
    }
    // Values such as 65.3 / 0.1 come out a hair off a whole number; without
    // the tolerance the axis would grow by a needless step.
    constexpr double kTolerance = 1e-9;
    return {std::floor(least / step + kTolerance) * step,
            std::ceil(most / step - kTolerance) * step, step};
}

} // namespace kesto::platform
