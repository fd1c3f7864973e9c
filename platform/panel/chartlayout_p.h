// Internal to the platform layer: where a chart puts its parts.
//
// From the outside in: the legend's rows on top, the y title and labels on
// the left, the x labels and title below, the frame around the data in the
// rest. Everything follows from the series, the levels, the font and the
// size, so the layout is made afresh for every paint and every question a
// test asks about pixels.
#pragma once

#include "chartdates_p.h"
#include "chartwidget_p.h"

#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QRectF>

namespace kesto::platform {

constexpr double kMarkerRadius = 4.0;
constexpr int kGap = 6; // between labels, titles and the frame

// The least and most values to show; `empty` while no series has a point.
struct Bounds {
    double leastX = 0, mostX = 0, leastY = 0, mostY = 0;
    bool empty = true;
    bool fixedX = false; // x runs from leastX to mostX exactly, not to round ticks
};

// x from the points of every series; y from them and the levels. Values
// that are not finite are left out.
Bounds dataBounds(const QList<ChartSeries> &series, const QList<ChartLevel> &levels);

// Data units to pixels. The data area is the frame less a marker's radius
// on each side, so a point on the axis's end is drawn whole.
struct Frame {
    QRectF box;
    AxisTicks x;
    AxisTicks y;

    QRectF inner() const {
        return box.adjusted(kMarkerRadius + 1, kMarkerRadius + 1, -kMarkerRadius - 1,
                            -kMarkerRadius - 1);
    }
    // x and y in pixels are `scale` * value + `offset`.
    double xScale() const { return inner().width() / (x.high - x.low); }
    double xOffset() const { return inner().left() - x.low * xScale(); }
    double yScale() const { return -inner().height() / (y.high - y.low); }
    double yOffset() const { return inner().bottom() - y.low * yScale(); }
    double toX(double value) const { return value * xScale() + xOffset(); }
    double toY(double value) const { return value * yScale() + yOffset(); }

    bool operator==(const Frame &) const = default;
};

// One entry of the legend: a marker, a short line, a swatch of a band or a
// short dashed line, then the name.
struct LegendEntry {
    enum Icon { Marker, Line, Band, Dashed };
    QString name;
    Icon icon = Marker;
    int marker = 0;
    QColor colour;
};

// Every series with points, then every level with a name.
QList<LegendEntry> legendOf(const QList<ChartSeries> &series, const QList<ChartLevel> &levels);

// The room an entry's icon takes across.
double legendIconWidth(const LegendEntry &entry);

// The legend in rows, entries in order, each row right-aligned with the
// frame and no wider than `area` (the widget less its margin) leaves it.
QList<QList<LegendEntry>> legendRows(const QList<LegendEntry> &legend, const QFontMetrics &metrics,
                                     const QRect &area, bool dateAxis);

// The frame for `bounds` in `area`, the legend taking `legendLines` rows
// above it.
Frame layOut(const QRect &area, const QFontMetrics &metrics, const Bounds &bounds, int legendLines,
             bool dateAxis);

} // namespace kesto::platform
