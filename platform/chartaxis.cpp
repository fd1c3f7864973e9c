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
    }
    AxisScale scale{std::floor(least / step) * step, std::ceil(most / step) * step, step};
    // A lone value lies on a tick: widen so it sits inside, not on the frame.
    if (scale.high - scale.low < step) {
        scale.low -= step;
        scale.high += step;
    }
    return scale;
}

} // namespace kesto::platform
