// Status changes told to screen readers.
#include "announce_p.h"

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace kesto::platform {

constinit seams::AccessibilityUpdate seams::accessibilityUpdate = QAccessible::updateAccessibility;

void announceChange(QWidget *widget, const QString &before, const QString &after) {
    if (before == after || !widget->property("announce").toBool())
        return;
    // A label without an accessible name has already reported its new name.
    if (qobject_cast<QLabel *>(widget) == nullptr || !widget->accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
        seams::accessibilityUpdate(&nameChanged);
    }
    QAccessibleEvent alert(widget, QAccessible::Alert);
    seams::accessibilityUpdate(&alert);
}

} // namespace kesto::platform
