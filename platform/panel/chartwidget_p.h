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
//   </widget>
//
// The loader then puts a ChartWidget inside that placeholder.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace kesto::platform {

struct ChartSeries {
    QString name;          // shown in the legend
    QList<QPointF> points; // in data units
    int marker = 0;        // one of the marker styles of graph.h
    QColor colour;
};

// Plots series of points as markers over axes fitted to all points, with a
// legend; painted afresh from the data at every size, so it redraws cleanly
// on resize and a refresh costs no more than storing the points. Points
// added at the end of a series repaint only their markers while the axes
// keep their range.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(QWidget *parent);

    // The axis titles, and what the chart says while it has no points.
    void setTexts(const QString &xTitle, const QString &yTitle, const QString &empty);
    void clear();
    void addSeries(ChartSeries series);
    // Keeps the first `keep` points of series `index` and puts `tail` after
    // them; both must be in range.
    void replaceTail(int index, int keep, const QList<QPointF> &tail);
    const QList<ChartSeries> &series() const { return series_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ChartSeries> series_;
    QString xTitle_;
    QString yTitle_;
    QString emptyText_;
};

// Fills a placeholder of the panel file ("kind" = "chart") with a chart that
// takes its texts from the placeholder's "xTitle", "yTitle" and "emptyText".
void installChart(QWidget *placeholder);

// The chart inside a placeholder, or null when `widget` is not one.
ChartWidget *chartIn(QWidget *widget);

} // namespace kesto::platform
