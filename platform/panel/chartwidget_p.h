// Internal to the platform layer: the widget behind a chart control.
//
// A panel file marks a chart as a plain QWidget, since Qt Designer and
// QUiLoader know no chart class of ours:
//
//   <widget class="QWidget" name="colourChart">
//     <property name="controlId" stdset="0"><number>20</number></property>
//     <property name="kind" stdset="0"><string>chart</string></property>
//     <property name="xTitle" stdset="0"><string>Record</string></property>
//     <property name="yTitle" stdset="0"><string>Roast colour</string></property>
//     <property name="emptyText" stdset="0"><string>No records read</string></property>
//     <property name="pointsName" stdset="0"><string>records</string></property>
//     <property name="xAxis" stdset="0"><string>date</string></property>
//     <property name="accessibleName"><string>Roast colour chart</string></property>
//   </widget>
//
// "xAxis" = "date" makes x a day number, labelled with dates (chartdates_p.h);
// without it x is a plain number. The loader then puts a ChartWidget inside
// that placeholder. The chart takes over the placeholder's accessible name
// and describes its points in its accessible description ("Roast colour of
// 5 records: Whole Bean 3, Ground 2"), so a screen reader can tell what a
// sighted operator sees.
#pragma once

#include "panel.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kesto::platform {

struct Bounds;
struct Frame;
struct LegendEntry;

struct ChartSeries {
    QString name;          // shown in the legend
    QList<QPointF> points; // in data units
    int marker = 0;        // one of the styles of panel.h
    QColor colour;

    // Drawn as a line through its points in x order, not as markers.
    bool joined() const { return marker == VAL_CONNECTED_LINE; }
};

// A level of the y axis across the whole plot: a band from `low` to `high`,
// or a dashed line at `low` (= `high`).
struct ChartLevel {
    QString name; // shown in the legend when not empty
    double low = 0;
    double high = 0;
    QColor colour;
    bool band = false;
};

// Plots series of points as markers or lines, and levels as bands or lines,
// over axes fitted to them all, with a legend; painted afresh from the data
// at every size, so it redraws cleanly on resize and a refresh costs no more
// than storing the points. Points added at the end of a series of markers
// repaint only their markers while the axes keep their range. A paint costs
// in proportion to the pixels, not the points (chartmarks_p.h).
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(QWidget *parent);

    // The axis titles, and what the chart says while it has no points.
    void setTexts(const QString &xTitle, const QString &yTitle, const QString &empty);
    void clear();
    void addSeries(ChartSeries series);
    void addLevel(ChartLevel level);
    // A date axis for x (see chartdates_p.h) rather than a number axis.
    void setDateAxis(bool dates);
    // x runs from `low` to `high` (low < high) whatever the points span, or
    // fits the points again (low == high).
    void setXRange(double low, double high);
    // Keeps the first `keep` points of series `index` and puts `tail` after
    // them; both must be in range.
    void replaceTail(int index, int keep, const QList<QPointF> &tail);
    const QList<ChartSeries> &series() const { return series_; }
    const QList<ChartLevel> &levels() const { return levels_; }
    // What the points are, in the plural, for the accessible description
    // ("points" until set).
    void setPointsName(const QString &plural);

    // Where a point in data units is painted, and the frame around the data,
    // at the present size: for inspecting a painted chart.
    QPointF pixelOf(const QPointF &point) const;
    QRectF frameBox() const;
    // The tick labels of the x or the y axis at the present size.
    QStringList tickLabels(bool xAxis) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Brings the accessible description up to date with the series.
    void describe();
    // What the axes span: the points and levels, x as fixed when it is.
    Bounds axisBounds() const;
    // Where the parts go for `bounds` at the present size and font
    // (chartlayout_p.h).
    Frame frame(const Bounds &bounds) const;
    Frame frame(const Bounds &bounds, int legendLines) const;
    QList<QList<LegendEntry>> legend() const;

    QList<ChartSeries> series_;
    QList<ChartLevel> levels_;
    bool dateAxis_ = false;
    double xLow_ = 0; // x fixed from xLow_ to xHigh_; equal, it fits the points
    double xHigh_ = 0;
    QString xTitle_;
    QString yTitle_;
    QString emptyText_;
    QString pointsName_ = QStringLiteral("points");
};

// Fills a placeholder of the panel file ("kind" = "chart") with a chart that
// takes its texts from the placeholder's "xTitle", "yTitle" and "emptyText",
// and its x axis from "xAxis".
void installChart(QWidget *placeholder);

// Gives the chart the placeholder's accessible name (the placeholder keeps
// none, so a screen reader names the chart once) and the accessible role of
// a chart; the chart's description is its own summary of the points.
void makeAccessible(ChartWidget *chart, QWidget *placeholder);
// Has Qt present every chart with the role of a chart; a chart calls it
// when it is made.
void ensureChartRole();

// The chart inside a placeholder, or null when `widget` is not one.
ChartWidget *chartIn(QWidget *widget);

} // namespace kesto::platform
