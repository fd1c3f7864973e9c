/*
 * Completes a loaded widget: it first follows the theme tone, then its "kind" picks a chart to
 * install or, only on a QTableView, a table model.
 */
#include "controlkinds_p.h"

#include "chartwidget_p.h"
#include "tablemodel_p.h"
#include "themecolours_p.h"

#include <QTableView>

namespace kesto::platform {

void completeControl(QWidget *widget) {
    followThemeTone(widget);
    const QString kind = widget->property("kind").toString();
    if (kind == QLatin1String("chart"))
        installChart(widget);
    else if (auto *view = qobject_cast<QTableView *>(widget);
             view && kind == QLatin1String("table"))
        installTable(view);
}

} // namespace kesto::platform
