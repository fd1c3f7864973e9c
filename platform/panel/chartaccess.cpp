// What a chart tells assistive technology: its role, its name from the panel
// file, and a description of the points it shows that follows every plot.
#include "chartwidget_p.h"

#include "announce_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace kesto::platform {
namespace {

// The chart class has no meta-object of its own, so Qt would present it as
// a plain widget; this gives it the role of a chart.
QAccessibleInterface *chartInterface(const QString &className, QObject *object) {
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto *chart = dynamic_cast<ChartWidget *>(object);
    return chart == nullptr ? nullptr : new QAccessibleWidget(chart, QAccessible::Chart);
}

} // namespace

void ChartWidget::setPointsName(const QString &plural) {
    pointsName_ = plural;
    describe();
}

// "Roast colour of 5 records: Whole Bean 3, Ground 2"; the empty text while
// there are no points. The total counts the markers, which are the records;
// the points of a line (a daily mean) are not, so they count only in their
// series, unless the chart has lines alone. Bands and lines with a name
// follow by name ("..., Tolerance, Upper control limit").
void ChartWidget::describe() {
    qsizetype marked = 0;
    qsizetype joined = 0;
    QStringList parts;
    for (const ChartSeries &one : series_) {
        (one.joined() ? joined : marked) += one.points.size();
        if (!one.points.isEmpty())
            parts.append(one.name + QLatin1Char(' ') + QString::number(one.points.size()));
    }
    for (const ChartLevel &level : levels_)
        if (!level.name.isEmpty())
            parts.append(level.name);
    const qsizetype total = marked > 0 ? marked : joined;
    const QString description = total == 0
                                    ? emptyText_
                                    : QCoreApplication::translate("KestoChart", "%1 of %2 %3: %4")
                                          .arg(yTitle_, QString::number(total), pointsName_,
                                               parts.join(QLatin1String(", ")));
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    // Qt 6.4 does not report a new description by itself.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    seams::accessibilityUpdate(&changed);
}

// Before the chart's first accessibility event: Qt keeps the interface it
// makes for a widget the first time it is asked.
void ensureChartRole() {
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    (void)installed;
}

void makeAccessible(ChartWidget *chart, QWidget *placeholder) {
    chart->setAccessibleName(placeholder->accessibleName());
    placeholder->setAccessibleName({});
}

} // namespace kesto::platform
