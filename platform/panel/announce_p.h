// Internal to the platform layer: telling screen readers that a status
// changed.
//
// A control whose text the operator must hear when it changes without
// having the focus (the status line) carries "announce" in the panel file:
//
//   <widget class="QLabel" name="message">
//     <property name="accessibleDescription"><string>Status</string></property>
//     <property name="announce" stdset="0"><bool>true</bool></property>
//   </widget>
//
// Its accessible name stays its text, so that what a screen reader reads is
// the status itself.
#pragma once

class QAccessibleEvent;
class QString;
class QWidget;

namespace kesto::platform {

namespace seams {
// Where the panel's own accessibility events go: to Qt, which hands them to
// the desktop's bridge while a screen reader listens (and drops them
// otherwise, so a test records them here).
using AccessibilityUpdate = void (*)(QAccessibleEvent *event);
extern AccessibilityUpdate accessibilityUpdate;
} // namespace seams

// After the program set the text of `widget` that was `before`: when the
// widget is marked "announce" and its text changed, sends assistive
// technology a name change (which Qt's labels do not send themselves once
// they carry an accessible name) and an alert, the event meant for a
// message the user must notice.
void announceChange(QWidget *widget, const QString &before, const QString &after);

} // namespace kesto::platform
