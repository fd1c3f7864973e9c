// Painting a chart of point series. Everything is computed from the stored
// points and the widget's size at paint time, so a resize only repaints.
#include "chartwidget_p.h"

#include "chartaxis_p.h"
#include "panel.h"
#include "themecolours_p.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kesto::platform {
namespace {

constexpr double kMarkerRadius = 4.0;
constexpr int kGap = 6;             // between labels, titles and the frame
constexpr int kPixelsPerXTick = 70; // room a tick label needs along each axis
constexpr int kPixelsPerYTick = 40;
constexpr double kSmallestYStep = 0.1; // values carry one decimal

// Data units to pixels. The data area is the frame less a marker's radius
// on each side, so a point on the axis's end is drawn whole.
struct Frame {
    QRectF box;
    AxisScale x;
    AxisScale y;

    QRectF inner() const {
        return box.adjusted(kMarkerRadius + 1, kMarkerRadius + 1, -kMarkerRadius - 1,
                            -kMarkerRadius - 1);
    }
    double toX(double value) const {
        const QRectF area = inner();
        return area.left() + (value - x.low) / (x.high - x.low) * area.width();
    }
    double toY(double value) const {
        const QRectF area = inner();
        return area.bottom() - (value - y.low) / (y.high - y.low) * area.height();
    }
};

struct Bounds {
    double leastX = 0, mostX = 0, leastY = 0, mostY = 0;
    bool empty = true;
};

Bounds dataBounds(const QList<ChartSeries> &series) {
    Bounds b;
    for (const ChartSeries &one : series)
        for (const QPointF &p : one.points) {
            b.leastX = b.empty ? p.x() : std::min(b.leastX, p.x());
            b.mostX = b.empty ? p.x() : std::max(b.mostX, p.x());
            b.leastY = b.empty ? p.y() : std::min(b.leastY, p.y());
            b.mostY = b.empty ? p.y() : std::max(b.mostY, p.y());
            b.empty = false;
        }
    return b;
}

// The chart's colours, all from the widget's palette so that a dark theme
// gets a dark chart: text in Text on Base, the grid and the frame Text
// toned down toward Base.
struct Colours {
    QColor base;
    QColor text;
    QColor grid;
    QColor frame;
};

Colours coloursOf(const QPalette &palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    return {base, text, blend(base, text, 0.15), blend(base, text, 0.6)};
}

QString tickLabel(double value, double step) {
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    return QString::number(value, 'f', decimals);
}

int widestYLabel(const AxisScale &y, const QFontMetrics &metrics) {
    int widest = 0;
    for (double v = y.low; v <= y.high + y.step / 2; v += y.step)
        widest = std::max(widest, metrics.horizontalAdvance(tickLabel(v, y.step)));
    return widest;
}

// Room, from the outside in: legend on top; y title and labels on the left;
// x labels and title below.
Frame layOut(const QRect &area, const QFontMetrics &metrics, const Bounds &bounds) {
    const int line = metrics.height();
    const int top = line + 2 * kGap;
    const int bottom = 2 * line + 2 * kGap;
    Frame frame;
    frame.y = NiceAxisScale(bounds.leastY, bounds.mostY,
                            std::max(2, (area.height() - top - bottom) / kPixelsPerYTick),
                            kSmallestYStep);
    const int left = line + widestYLabel(frame.y, metrics) + 3 * kGap;
    frame.box = QRectF(area.left() + left, area.top() + top, area.width() - left - 2 * kGap,
                       area.height() - top - bottom);
    frame.x = NiceAxisScale(bounds.leastX, bounds.mostX,
                            std::max(2, static_cast<int>(frame.box.width()) / kPixelsPerXTick), 1);
    return frame;
}

// The frame the chart lays out for `bounds` at its present size and font.
Frame frameOf(const QWidget &chart, const Bounds &bounds) {
    const QRect area = chart.rect().adjusted(kGap, kGap, -kGap, -kGap);
    return layOut(area, chart.fontMetrics(), bounds);
}

bool sameFrame(const Frame &a, const Frame &b) {
    auto same = [](const AxisScale &p, const AxisScale &q) {
        return p.low == q.low && p.high == q.high && p.step == q.step;
    };
    return a.box == b.box && same(a.x, b.x) && same(a.y, b.y);
}

// The pixels a marker at `point` may touch, its pen and antialiasing included.
QRect markerArea(const Frame &frame, const QPointF &point) {
    const QPointF c(frame.toX(point.x()), frame.toY(point.y()));
    const double r = kMarkerRadius + 2;
    return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect();
}

// Grid lines and labels at every tick of one axis.
void drawTicks(QPainter &painter, const Frame &frame, const Colours &colours, bool yAxis) {
    const QFontMetrics metrics = painter.fontMetrics();
    const AxisScale &axis = yAxis ? frame.y : frame.x;
    const QRectF box = frame.box;
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const QString label = tickLabel(v, axis.step);
        const double width = metrics.horizontalAdvance(label);
        QPointF labelAt;
        painter.setPen(colours.grid);
        if (yAxis) {
            const double y = frame.toY(v);
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
            labelAt = QPointF(box.left() - kGap - width, y + metrics.ascent() / 2.0);
        } else {
            const double x = frame.toX(v);
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
            labelAt = QPointF(x - width / 2, box.bottom() + kGap + metrics.ascent());
        }
        painter.setPen(colours.text);
        painter.drawText(labelAt, label);
    }
}

void drawTitles(QPainter &painter, const Frame &frame, const QRect &area, const QString &xTitle,
                const QString &yTitle) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QRectF below(frame.box.left(), area.bottom() - metrics.height() - kGap / 2.0,
                       frame.box.width(), metrics.height());
    painter.drawText(below, Qt::AlignCenter, xTitle);
    painter.save();
    painter.translate(area.left() + kGap / 2.0, frame.box.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.box.height() / 2, 0, frame.box.height(), metrics.height()),
                     Qt::AlignCenter, yTitle);
    painter.restore();
}

void drawMarker(QPainter &painter, const QPointF &c, int style, const QColor &colour) {
    const double r = kMarkerRadius;
    painter.setPen(QPen(colour, style == VAL_CROSS ? 2.0 : 1.0));
    painter.setBrush(colour);
    if (style == VAL_SOLID_SQUARE) {
        painter.drawRect(QRectF(c.x() - r + 0.5, c.y() - r + 0.5, 2 * r - 1, 2 * r - 1));
    } else if (style == VAL_SOLID_DIAMOND) {
        const QPointF corners[] = {
            {c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}};
        painter.drawPolygon(corners, 4);
    } else if (style == VAL_CROSS) {
        painter.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        painter.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
    } else {
        painter.drawEllipse(c, r, r);
    }
}

// A series' colour, made to stand out from the background where it would
// not (a dark brown on a dark theme); the marker's shape tells the series
// apart as well.
QColor markerColour(const ChartSeries &series, const Colours &colours) {
    return readableOn(series.colour, colours.base, kMarkContrast);
}

// The markers that touch `dirty`: when new points only are repainted, the
// others are not drawn at all.
void drawSeries(QPainter &painter, const Frame &frame, const QList<ChartSeries> &series,
                const Colours &colours, const QRect &dirty) {
    painter.save();
    painter.setClipRect(frame.box.adjusted(-1, -1, 1, 1));
    for (const ChartSeries &one : series) {
        const QColor colour = markerColour(one, colours);
        for (const QPointF &point : one.points)
            if (markerArea(frame, point).intersects(dirty))
                drawMarker(painter, QPointF(frame.toX(point.x()), frame.toY(point.y())), one.marker,
                           colour);
    }
    painter.restore();
}

// One row of marker and name per series with points, right-aligned above
// the frame.
void drawLegend(QPainter &painter, const Frame &frame, const QList<ChartSeries> &series,
                const Colours &colours) {
    const QFontMetrics metrics = painter.fontMetrics();
    double x = frame.box.right();
    const double y = frame.box.top() - kGap - metrics.height() / 2.0;
    for (auto one = series.rbegin(); one != series.rend(); ++one) {
        if (one->points.isEmpty())
            continue;
        x -= metrics.horizontalAdvance(one->name);
        painter.setPen(colours.text);
        painter.drawText(QPointF(x, y + metrics.ascent() / 2.0 - 1), one->name);
        x -= kGap + kMarkerRadius;
        drawMarker(painter, QPointF(x, y), one->marker, markerColour(*one, colours));
        x -= kMarkerRadius + 3 * kGap;
    }
}

} // namespace

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent) {
    ensureChartRole();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setTexts(const QString &xTitle, const QString &yTitle, const QString &empty) {
    xTitle_ = xTitle;
    yTitle_ = yTitle;
    emptyText_ = empty;
    describe();
    update();
}

void ChartWidget::clear() {
    series_.clear();
    describe();
    update();
}

void ChartWidget::addSeries(ChartSeries series) {
    series_.append(std::move(series));
    describe();
    update();
}

// Only the points of one series change, at its end. While the axes keep
// their range and the legend its rows, only the markers taken away and those
// added are repainted; otherwise the whole chart is.
void ChartWidget::replaceTail(int index, int keep, const QList<QPointF> &tail) {
    ChartSeries &one = series_[index];
    const bool hadPoints = !one.points.isEmpty();
    const Bounds boundsBefore = dataBounds(series_);
    const Frame before = frameOf(*this, boundsBefore);
    QRegion dirty;
    for (qsizetype i = keep; i < one.points.size(); ++i)
        dirty += markerArea(before, one.points[i]);
    one.points.resize(keep);
    one.points.append(tail);
    describe();
    const Bounds boundsAfter = dataBounds(series_);
    const Frame after = frameOf(*this, boundsAfter);
    if (boundsBefore.empty || boundsAfter.empty || hadPoints == one.points.isEmpty() ||
        !sameFrame(before, after)) {
        update();
        return;
    }
    for (const QPointF &point : tail)
        dirty += markerArea(after, point);
    update(dirty);
}

void ChartWidget::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const Colours colours = coloursOf(palette());
    painter.fillRect(event->rect(), colours.base);
    const Bounds bounds = dataBounds(series_);
    if (bounds.empty) {
        painter.setPen(palette().placeholderText().color());
        painter.drawText(rect(), Qt::AlignCenter, emptyText_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect().adjusted(kGap, kGap, -kGap, -kGap);
    const Frame frame = layOut(area, painter.fontMetrics(), bounds);
    drawTicks(painter, frame, colours, true);
    drawTicks(painter, frame, colours, false);
    // Crisp lines, one pixel wide, rather than two half-tone ones.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colours.frame);
    painter.drawRect(frame.box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours.text);
    drawTitles(painter, frame, area, xTitle_, yTitle_);
    drawSeries(painter, frame, series_, colours, event->rect());
    drawLegend(painter, frame, series_, colours);
}

// Every colour comes from the palette: a new theme repaints the whole chart.
void ChartWidget::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

QPointF ChartWidget::pixelOf(const QPointF &point) const {
    const Frame frame = frameOf(*this, dataBounds(series_));
    return {frame.toX(point.x()), frame.toY(point.y())};
}

QRectF ChartWidget::frameBox() const {
    return frameOf(*this, dataBounds(series_)).box;
}

void installChart(QWidget *placeholder) {
    auto *chart = new ChartWidget(placeholder);
    const QString pointsName = placeholder->property("pointsName").toString();
    if (!pointsName.isEmpty())
        chart->setPointsName(pointsName);
    chart->setTexts(placeholder->property("xTitle").toString(),
                    placeholder->property("yTitle").toString(),
                    placeholder->property("emptyText").toString());
    makeAccessible(chart, placeholder);
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart);
}

// The class has no Q_OBJECT (nothing here is moc-compiled), so qobject_cast
// would take any QWidget for a chart; only dynamic_cast can tell.
ChartWidget *chartIn(QWidget *widget) {
    if (widget == nullptr)
        return nullptr;
    for (QObject *child : widget->children())
        if (auto *chart = dynamic_cast<ChartWidget *>(child))
            return chart;
    return nullptr;
}

} // namespace kesto::platform
