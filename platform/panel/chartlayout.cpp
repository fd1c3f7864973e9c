// The layout of a chart: bounds, axes, frame and legend rows.
#include "chartlayout_p.h"

#include "chartaxis_p.h"

#include <algorithm>
#include <cmath>

namespace kesto::platform {
namespace {

// Each axis asks for one tick per this many pixels of frame, at least 2: a frame 700 pixels wide
// asks for 10 x ticks.
constexpr int kPixelsPerXTick = 70; // room a number label needs along each axis
constexpr int kPixelsPerYTick = 40;
constexpr double kSmallestYStep = 0.1; // values carry one decimal
// How wide the icon of a line, band or dashed entry is drawn in the legend; markers take their
// diameter instead.
constexpr double kLegendLineWidth = 18;

// While `b` is empty the point sets all four bounds; after that each bound only widens. Taking (3,
// 5) and then (1, 7) gives x 1 to 3 and y 5 to 7.
void take(Bounds &b, double x, double y) {
    b.leastX = b.empty ? x : std::min(b.leastX, x);
    b.mostX = b.empty ? x : std::max(b.mostX, x);
    b.leastY = b.empty ? y : std::min(b.leastY, y);
    b.mostY = b.empty ? y : std::max(b.mostY, y);
    b.empty = false;
}

QString numberLabel(double value, double step) {
    // The step sets the decimals: a step of 5 gives "10", 0.5 gives "1.5", and 0.05 gives "1.05".
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    return QString::number(value, 'f', decimals);
}

AxisTicks numberTicks(double least, double most, int ticks, double minimumStep) {
    const AxisScale scale = NiceAxisScale(least, most, ticks, minimumStep);
    AxisTicks axis{scale.low, scale.high, {}, {}};
    // The half-step slack keeps the top tick when repeated adding lands just past it. From 0 to 1
    // by 0.1, the sum may reach 1.0000001; the limit 1.05 still admits it and stops before 1.1.
    for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step) {
        axis.at.append(v);
        axis.labels.append(numberLabel(v, scale.step));
    }
    return axis;
}

int widestLabel(const QStringList &labels, const QFontMetrics &metrics) {
    int widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

// The room right of the frame: a date label centred on the last tick reaches
// past the frame's edge.
int rightMargin(const QFontMetrics &metrics, bool dateAxis) {
    const int dateWidth = metrics.horizontalAdvance(widestDateLabel());
    // Never less than two gaps. A date label 80 pixels wide with kGap 6 gives max(12, 46) = 46.
    return dateAxis ? std::max(2 * kGap, dateWidth / 2 + kGap) : 2 * kGap;
}

double entryWidth(const LegendEntry &entry, const QFontMetrics &metrics) {
    // Name, gap, icon and three trailing gaps: the same steps drawLegend takes leftward, so a row
    // measured here fits when drawn.
    return metrics.horizontalAdvance(entry.name) + kGap + legendIconWidth(entry) + 3 * kGap;
}

// `axis` cut to run from `low` to `high`, without its ticks beyond.
AxisTicks within(const AxisTicks &axis, double low, double high) {
    AxisTicks cut;
    cut.low = low;
    cut.high = high;
    for (qsizetype i = 0; i < axis.at.size(); ++i)
        if (axis.at[i] >= low && axis.at[i] <= high) {
            // Ticks and labels stay paired by index.
            cut.at.append(axis.at[i]);
            cut.labels.append(axis.labels[i]);
        }
    return cut;
}

} // namespace

Bounds dataBounds(const QList<ChartSeries> &series, const QList<ChartLevel> &levels) {
    Bounds b;
    for (const ChartSeries &one : series)
        for (const QPointF &p : one.points)
            if (std::isfinite(p.x()) && std::isfinite(p.y()))
                take(b, p.x(), p.y());
    // Levels count only once a series has a finite point; otherwise the bounds stay empty.
    if (b.empty)
        return b;
    for (const ChartLevel &level : levels) {
        // Passing leastX leaves x as it is, so a level widens only y.
        take(b, b.leastX, level.low);
        take(b, b.leastX, level.high);
    }
    return b;
}

QList<LegendEntry> legendOf(const QList<ChartSeries> &series, const QList<ChartLevel> &levels) {
    QList<LegendEntry> legend;
    for (const ChartSeries &one : series)
        if (!one.points.isEmpty())
            legend.append({one.name, one.joined() ? LegendEntry::Line : LegendEntry::Marker,
                           one.marker, one.colour});
    for (const ChartLevel &level : levels)
        if (!level.name.isEmpty())
            legend.append({level.name, level.band ? LegendEntry::Band : LegendEntry::Dashed, 0,
                           level.colour});
    return legend;
}

double legendIconWidth(const LegendEntry &entry) {
    return entry.icon == LegendEntry::Marker ? 2 * kMarkerRadius : kLegendLineWidth;
}

QList<QList<LegendEntry>> legendRows(const QList<LegendEntry> &legend, const QFontMetrics &metrics,
                                     const QRect &area, bool dateAxis) {
    const double width = area.width() - rightMargin(metrics, dateAxis);
    QList<QList<LegendEntry>> rows;
    double used = width;
    for (const LegendEntry &entry : legend) {
        const double needed = entryWidth(entry, metrics);
        // An entry wider than the row still gets a row of its own and is never dropped. With a
        // width of 300 and entries of 120 each, the rows are [120, 120] and [120].
        if (rows.isEmpty() || used + needed > width) {
            rows.append(QList<LegendEntry>());
            used = 0;
        }
        rows.last().append(entry);
        used += needed;
    }
    return rows;
}

Frame layOut(const QRect &area, const QFontMetrics &metrics, const Bounds &bounds, int legendLines,
             bool dateAxis) {
    const int line = metrics.height();
    // At least one line is kept above the frame even with no legend.
    const int top = std::max(1, legendLines) * line + 2 * kGap;
    // Room below for the x labels and the x title.
    const int bottom = 2 * line + 2 * kGap;
    Frame frame;
    frame.y =
        numberTicks(bounds.leastY, bounds.mostY,
                    std::max(2, (area.height() - top - bottom) / kPixelsPerYTick), kSmallestYStep);
    // The left margin depends on the y labels, so y is laid out first; x comes after the box,
    // whose width it needs.
    const int left = line + widestLabel(frame.y.labels, metrics) + 3 * kGap;
    frame.box =
        QRectF(area.left() + left, area.top() + top,
               area.width() - left - rightMargin(metrics, dateAxis), area.height() - top - bottom);
    const int width = static_cast<int>(frame.box.width());
    const int dateWidth = metrics.horizontalAdvance(widestDateLabel());
    frame.x = dateAxis ? DateAxisTicks(bounds.leastX, bounds.mostX,
                                       std::max(2, width / (dateWidth + 3 * kGap)))
                       : numberTicks(bounds.leastX, bounds.mostX,
                                     std::max(2, width / kPixelsPerXTick), 1);
    // A fixed range keeps the exact ends as low and high, so ticks outside them are dropped.
    if (bounds.fixedX)
        frame.x = within(frame.x, bounds.leastX, bounds.mostX);
    return frame;
}

} // namespace kesto::platform
