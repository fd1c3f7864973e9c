// Painting a chart of series and levels. Everything is computed from the
// stored points and the widget's size at paint time, so a resize only
// repaints.
#include "chartwidget_p.h"

#include "chartlayout_p.h"
#include "chartmarks_p.h"
#include "themecolours_p.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace kesto::platform {
namespace {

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

// The share of a band's colour laid over the background.
constexpr double kBandOpacity = 0.25;
constexpr double kLevelLineWidth = 2.0;

// The room the chart's parts take inside the widget's margin.
QRect areaOf(const QWidget &chart) {
    return chart.rect().adjusted(kGap, kGap, -kGap, -kGap);
}

PixelMapping mappingOf(const Frame &frame) {
    return {frame.xScale(), frame.xOffset(), frame.yScale(), frame.yOffset()};
}

// The pixels the marker of `point` may touch.
QRect markerArea(const Frame &frame, const QPointF &point, double ratio) {
    return markerReach(markerCentre(mappingOf(frame), point, ratio)).toAlignedRect();
}

// Grid lines and labels at every tick of one axis.
void drawTicks(QPainter &painter, const Frame &frame, const Colours &colours, bool yAxis) {
    const QFontMetrics metrics = painter.fontMetrics();
    const AxisTicks &axis = yAxis ? frame.y : frame.x;
    const QRectF box = frame.box;
    for (qsizetype i = 0; i < axis.at.size(); ++i) {
        const QString &label = axis.labels[i];
        const double width = metrics.horizontalAdvance(label);
        QPointF labelAt;
        painter.setPen(colours.grid);
        if (yAxis) {
            const double y = frame.toY(axis.at[i]);
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
            labelAt = QPointF(box.left() - kGap - width, y + metrics.ascent() / 2.0);
        } else {
            const double x = frame.toX(axis.at[i]);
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

// A colour the program chose, made to stand out from the background where
// it would not (a dark brown on a dark theme); a marker's shape tells the
// series apart as well.
QColor shown(const QColor &colour, const Colours &colours) {
    return readableOn(colour, colours.base, kMarkContrast);
}

QColor bandFill(const QColor &colour, const Colours &colours) {
    QColor fill = shown(colour, colours);
    fill.setAlphaF(static_cast<float>(kBandOpacity));
    return fill;
}

QPen levelPen(const QColor &colour, const Colours &colours) {
    return QPen(shown(colour, colours), kLevelLineWidth, Qt::DashLine, Qt::FlatCap);
}

// Bands across the whole frame, under the points.
void drawBands(QPainter &painter, const Frame &frame, const QList<ChartLevel> &levels,
               const Colours &colours) {
    for (const ChartLevel &level : levels)
        if (level.band) {
            const double top = frame.toY(level.high);
            painter.fillRect(
                QRectF(frame.box.left(), top, frame.box.width(), frame.toY(level.low) - top),
                bandFill(level.colour, colours));
        }
}

// Lines across the whole frame, over the points. On whole pixels, so that
// a line two pixels wide is two rows of its colour, not three of half-tones.
void drawLevelLines(QPainter &painter, const Frame &frame, const QList<ChartLevel> &levels,
                    const Colours &colours) {
    for (const ChartLevel &level : levels)
        if (!level.band) {
            const double y = std::round(frame.toY(level.low));
            painter.setPen(levelPen(level.colour, colours));
            painter.drawLine(QPointF(frame.box.left(), y), QPointF(frame.box.right(), y));
        }
}

// The series that touch `dirty`, in plotting order: when new markers only
// are repainted, the others are not drawn at all.
void drawSeries(QPainter &painter, const Frame &frame, const QList<ChartSeries> &series,
                const Colours &colours, const QRect &dirty) {
    const QRectF clip = frame.box.adjusted(-1, -1, 1, 1);
    const PixelMapping map = mappingOf(frame);
    painter.save();
    painter.setClipRect(clip);
    for (const ChartSeries &one : series) {
        const QColor colour = shown(one.colour, colours);
        if (one.joined())
            paintJoined(painter, one.points, colour, map);
        else
            paintMarkers(painter, one.points, one.marker, colour, map,
                         clip.intersected(QRectF(dirty)));
    }
    painter.restore();
}

void drawLegendIcon(QPainter &painter, const LegendEntry &entry, const QPointF &centre,
                    const Colours &colours) {
    const double half = legendIconWidth(entry) / 2;
    const QLineF across(centre.x() - half, centre.y(), centre.x() + half, centre.y());
    switch (entry.icon) {
    case LegendEntry::Marker:
        drawMarker(painter, centre, entry.marker, shown(entry.colour, colours));
        break;
    case LegendEntry::Line:
        painter.setPen(QPen(shown(entry.colour, colours), kLevelLineWidth));
        painter.drawLine(across);
        break;
    case LegendEntry::Band:
        painter.setPen(shown(entry.colour, colours));
        painter.setBrush(bandFill(entry.colour, colours));
        painter.drawRect(
            QRectF(across.x1(), centre.y() - kMarkerRadius, 2 * half, 2 * kMarkerRadius));
        break;
    case LegendEntry::Dashed:
        painter.setPen(levelPen(entry.colour, colours));
        painter.drawLine(across);
        break;
    }
}

// The legend's rows above the frame, each right-aligned: an icon and a name
// per entry.
void drawLegend(QPainter &painter, const Frame &frame, const QList<QList<LegendEntry>> &rows,
                const Colours &colours) {
    const QFontMetrics metrics = painter.fontMetrics();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        double x = frame.box.right();
        const double y = frame.box.top() - kGap -
                         (static_cast<double>(rows.size() - row) - 0.5) * metrics.height();
        for (auto entry = rows[row].rbegin(); entry != rows[row].rend(); ++entry) {
            x -= metrics.horizontalAdvance(entry->name);
            painter.setPen(colours.text);
            painter.drawText(QPointF(x, y + metrics.ascent() / 2.0 - 1), entry->name);
            const double half = legendIconWidth(*entry) / 2;
            x -= kGap + half;
            drawLegendIcon(painter, *entry, QPointF(x, y), colours);
            x -= half + 3 * kGap;
        }
    }
}

} // namespace

QList<QList<LegendEntry>> ChartWidget::legend() const {
    return legendRows(legendOf(series_, levels_), fontMetrics(), areaOf(*this), dateAxis_);
}

Bounds ChartWidget::axisBounds() const {
    Bounds b = dataBounds(series_, levels_);
    if (!b.empty && xLow_ < xHigh_) {
        b.leastX = xLow_;
        b.mostX = xHigh_;
        b.fixedX = true;
    }
    return b;
}

void ChartWidget::setXRange(double low, double high) {
    xLow_ = low;
    xHigh_ = high;
    update();
}

// The frame the chart lays out for `bounds` at its present size and font.
Frame ChartWidget::frame(const Bounds &bounds) const {
    return frame(bounds, static_cast<int>(legend().size()));
}

Frame ChartWidget::frame(const Bounds &bounds, int legendLines) const {
    return layOut(areaOf(*this), fontMetrics(), bounds, legendLines, dateAxis_);
}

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

void ChartWidget::setDateAxis(bool dates) {
    dateAxis_ = dates;
    update();
}

void ChartWidget::clear() {
    series_.clear();
    levels_.clear();
    describe();
    update();
}

void ChartWidget::addSeries(ChartSeries series) {
    series_.append(std::move(series));
    describe();
    update();
}

void ChartWidget::addLevel(ChartLevel level) {
    levels_.append(std::move(level));
    describe();
    update();
}

// Only the points of one series change, at its end. While the axes keep
// their range and the legend its rows, only the markers taken away and those
// added are repainted; otherwise (and for a line, which runs through them)
// the whole chart is.
void ChartWidget::replaceTail(int index, int keep, const QList<QPointF> &tail) {
    ChartSeries &one = series_[index];
    const bool hadPoints = !one.points.isEmpty();
    const Bounds boundsBefore = axisBounds();
    const Frame before = frame(boundsBefore);
    const double ratio = devicePixelRatioF();
    QRegion dirty;
    for (qsizetype i = keep; i < one.points.size(); ++i)
        dirty += markerArea(before, one.points[i], ratio);
    one.points.resize(keep);
    one.points.append(tail);
    describe();
    const Bounds boundsAfter = axisBounds();
    const Frame after = frame(boundsAfter);
    if (boundsBefore.empty || boundsAfter.empty || hadPoints == one.points.isEmpty() ||
        one.joined() || !(before == after)) {
        update();
        return;
    }
    for (const QPointF &point : tail)
        dirty += markerArea(after, point, ratio);
    update(dirty);
}

void ChartWidget::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const Colours colours = coloursOf(palette());
    painter.fillRect(event->rect(), colours.base);
    const Bounds bounds = axisBounds();
    if (bounds.empty) {
        painter.setPen(palette().placeholderText().color());
        painter.drawText(rect(), Qt::AlignCenter, emptyText_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = areaOf(*this);
    // The legend measures every name: laid out once for the frame and itself.
    const QList<QList<LegendEntry>> legendLines = legend();
    const Frame frame = this->frame(bounds, static_cast<int>(legendLines.size()));
    drawTicks(painter, frame, colours, true);
    drawTicks(painter, frame, colours, false);
    drawBands(painter, frame, levels_, colours);
    // Crisp lines, one pixel wide, rather than two half-tone ones.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colours.frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours.text);
    drawTitles(painter, frame, area, xTitle_, yTitle_);
    drawSeries(painter, frame, series_, colours, event->rect());
    drawLevelLines(painter, frame, levels_, colours);
    drawLegend(painter, frame, legendLines, colours);
}

// Every colour comes from the palette: a new theme repaints the whole chart.
void ChartWidget::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

QPointF ChartWidget::pixelOf(const QPointF &point) const {
    const Frame frame = this->frame(axisBounds());
    return {frame.toX(point.x()), frame.toY(point.y())};
}

QRectF ChartWidget::frameBox() const {
    return frame(axisBounds()).box;
}

QStringList ChartWidget::tickLabels(bool xAxis) const {
    const Bounds bounds = axisBounds();
    if (bounds.empty)
        return {};
    const Frame frame = this->frame(bounds);
    return xAxis ? frame.x.labels : frame.y.labels;
}

void installChart(QWidget *placeholder) {
    auto *chart = new ChartWidget(placeholder);
    const QString pointsName = placeholder->property("pointsName").toString();
    if (!pointsName.isEmpty())
        chart->setPointsName(pointsName);
    chart->setDateAxis(placeholder->property("xAxis").toString() == QLatin1String("date"));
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
