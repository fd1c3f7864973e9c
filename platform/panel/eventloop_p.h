// Internal to the platform layer: the one gate every callback passes.
#pragma once

#include "panel.h"
#include "status_p.h"

class QRect;
class QWidget;

namespace kesto::platform {

// Runs `callback` unless another callback is running; a call that comes in
// meanwhile (a timer tick, a click delivered by a nested event loop) is
// dropped, never queued, so callbacks never overlap.
void dispatchCallback(CtrlCallbackPtr callback, int panel, int control, int event);

// Holds the gate shut for the life of the object: nested event loops of the
// layer (a Delay, a file dialog) run no callback even when entered from code
// that was not itself dispatched.
class CallbackGate {
public:
    CallbackGate();
    ~CallbackGate();
    CallbackGate(const CallbackGate &) = delete;
    CallbackGate &operator=(const CallbackGate &) = delete;

private:
    bool wasRunning_;
};

// True once a QApplication exists.
bool haveApplication();

// The window of a panel handle, or null; used to parent dialogs.
QWidget *panelWindow(int panel);
// The widget of a control, or null.
QWidget *controlWidget(int panel, int control);
// The widget of a control in `*widget`; 0, KESTO_ERR_BAD_HANDLE or KESTO_ERR_BAD_CONTROL.
int lookUpControl(int panel, int control, QWidget **widget);
// The control as the kind `as` finds in its widget (a table's model, a
// chart), in `*found`; KESTO_ERR_WRONG_KIND when it is another kind.
template <typename Kind>
int lookUpControlAs(int panel, int control, Kind *(*as)(QWidget *), Kind **found) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    *found = as(widget);
    return *found == nullptr ? failWith(KESTO_ERR_WRONG_KIND) : 0;
}
// Some shown panel window, or null.
QWidget *anyPanelWindow();
// Moves and sizes `window` as near to `wanted` as the screen it lands on allows.
void placeWithinScreen(QWidget *window, const QRect &wanted);

} // namespace kesto::platform
