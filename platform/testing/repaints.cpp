// Watching what the panel repaints: how much of a chart or a table a refresh
// has Qt paint again, and delivering the repaints a refresh left pending.
#include "chartwidget_p.h"
#include "eventloop_p.h"
#include "testing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>

#include <map>
#include <utility>

using namespace kesto::platform;

namespace {

// The surface a control paints on: the chart widget, a view's viewport.
QWidget *surfaceOf(QWidget *control) {
    if (ChartWidget *chart = chartIn(control))
        return chart;
    if (auto *view = qobject_cast<QAbstractItemView *>(control))
        return view->viewport();
    return control;
}

// Adds up the regions of the paint events one widget receives.
class RepaintWatch : public QObject {
public:
    explicit RepaintWatch(QWidget *surface) : QObject(surface), surface_(surface) {
        surface->installEventFilter(this);
    }
    long repainted() const {
        long pixels = 0;
        for (const QRect &rect : region_)
            pixels += static_cast<long>(rect.width()) * rect.height();
        return pixels;
    }
    long whole() const { return static_cast<long>(surface_->width()) * surface_->height(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            region_ += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QWidget *surface_;
    QRegion region_;
};

// Counts the paint events of every widget, once the first flush asked.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

std::map<std::pair<int, int>, QPointer<RepaintWatch>> watches;

} // namespace

int FlushRepaintsForTesting() {
    if (!haveApplication())
        return 0;
    static auto *counter = [] {
        auto *c = new PaintCounter;
        qApp->installEventFilter(c);
        return c;
    }();
    const int before = counter->count;
    // Layouts and geometry first, then the update requests they and the
    // refresh posted; painting may post more (a column fitted to the texts
    // it painted), so rounds go on until one paints nothing.
    for (int round = 0, painted = 1; round < 10 && painted > 0; ++round) {
        const int start = counter->count;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        painted = counter->count - start;
    }
    return counter->count - before;
}

int WatchRepaintsForTesting(int panel, int control) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    QPointer<RepaintWatch> &watch = watches[{panel, control}];
    delete watch.data();
    watch = new RepaintWatch(surfaceOf(widget));
    return 0;
}

RepaintedArea RepaintedAreaForTesting(int panel, int control) {
    const auto found = watches.find({panel, control});
    if (found == watches.end() || found->second.isNull())
        return {0, 0};
    return {found->second->repainted(), found->second->whole()};
}
