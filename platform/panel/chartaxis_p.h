// Internal to the platform layer: the scale of a chart's axis.
#pragma once

namespace kesto::platform {

// An axis from `low` to `high` with a tick every `step`; `low` and `high`
// are whole multiples of `step`, so every tick label is a round number.
struct AxisScale {
    double low;
    double high;
    double step;
};

// The scale for values from `least` to `most` with at most about `ticks`
// intervals, a step of 1, 2 or 5 times a power of ten and never below
// `minimumStep` (record numbers want whole steps). A lone value gets one
// step either side of it.
AxisScale NiceAxisScale(double least, double most, int ticks, double minimumStep);

} // namespace kesto::platform
