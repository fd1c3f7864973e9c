// What the panel tells assistive technology: the accessible texts of its
// controls, and the events it sends, recorded at the panel's seam (Qt itself
// drops every event while no screen reader listens) and still passed on.
#include "announce_p.h"
#include "chartwidget_p.h"
#include "eventloop_p.h"
#include "testing.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

using namespace kesto::platform;

namespace {

// The widget a screen reader meets for a control.
QWidget *accessibleWidget(int panel, int control) {
    // Looks the control up in the panel; when chartIn finds a chart in it, that chart is answered
    // instead of the control's own widget, so a chart's placeholder is read through its chart. A
    // missing control gives null.
    QWidget *widget = controlWidget(panel, control);
    ChartWidget *chart = chartIn(widget);
    return chart != nullptr ? chart : widget;
}

// Reads through Qt's accessible interface rather than the widget's properties, so the text is what
// a screen reader would get; a missing control or a widget without an interface gives "".
std::string accessibleText(int panel, int control, QAccessible::Text which) {
    QWidget *widget = accessibleWidget(panel, control);
    QAccessibleInterface *face =
        widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? std::string() : face->text(which).toStdString();
}

// The QPointer becomes null once the object is deleted, so a recorded event never matches a later
// widget that happens to take the same address.
struct Recorded {
    QPointer<QObject> object;
    AccessibilityEventForTesting kind;
};
// Every watched event in arrival order, for all controls together; AccessibilityEventsForTesting
// picks out one control's. `watching` tells whether record sits in the seam.
std::vector<Recorded> recorded;
bool watching = false;

// Only the three kinds tests check are told apart; any other type is kept as Other, so counts and
// order still show it.
AccessibilityEventForTesting kindOf(QAccessible::Event type) {
    switch (type) {
    case QAccessible::NameChanged:
        return AccessibilityEventForTesting::NameChanged;
    case QAccessible::DescriptionChanged:
        return AccessibilityEventForTesting::DescriptionChanged;
    case QAccessible::Alert:
        return AccessibilityEventForTesting::Alert;
    default:
        return AccessibilityEventForTesting::Other;
    }
}

// Some events carry only an interface and no object; the interface's object is taken then, so the
// event can still be matched to a widget. Passing the event on to Qt keeps the panel behaving the
// same while watched.
void record(QAccessibleEvent *event) {
    QObject *object = event->object();
    if (object == nullptr && event->accessibleInterface() != nullptr)
        object = event->accessibleInterface()->object();
    recorded.push_back({object, kindOf(event->type())});
    QAccessible::updateAccessibility(event);
}

} // namespace

std::string AccessibleNameForTesting(int panel, int control) {
    return accessibleText(panel, control, QAccessible::Name);
}

std::string AccessibleDescriptionForTesting(int panel, int control) {
    return accessibleText(panel, control, QAccessible::Description);
}

bool AccessibleRoleIsChartForTesting(int panel, int control) {
    QWidget *widget = accessibleWidget(panel, control);
    QAccessibleInterface *face =
        widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
    return face != nullptr && face->role() == QAccessible::Chart;
}

// Clearing comes before the check, so a second start forgets earlier events without installing the
// recorder again.
void WatchAccessibilityEventsForTesting() {
    recorded.clear();
    if (watching)
        return;
    seams::accessibilityUpdate = record;
    watching = true;
}

// Puts Qt's own update back only if the recorder was in, so a stop without a start leaves the seam
// as it was.
void StopWatchingAccessibilityEventsForTesting() {
    if (watching)
        seams::accessibilityUpdate = QAccessible::updateAccessibility;
    watching = false;
    recorded.clear();
}

// Compares with the same widget accessibleWidget picks, so a chart's events are found under its
// control number; a missing control gives an empty list, since no recorded object is compared with
// null.
std::vector<AccessibilityEventForTesting> AccessibilityEventsForTesting(int panel, int control) {
    std::vector<AccessibilityEventForTesting> events;
    QWidget *widget = accessibleWidget(panel, control);
    for (const Recorded &one : recorded)
        if (widget != nullptr && one.object == widget)
            events.push_back(one.kind);
    return events;
}
